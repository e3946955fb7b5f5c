/*
 * Turns a label into a single text draw command that carries its string and style unshaped; an
 * empty or fully transparent label adds nothing to the list.
 */
#include "platform/ui/Text.h"

#include "platform/GameObject.h"

namespace Engine {

void Text::PopulateDrawList(DrawList& list, float alpha) const {
    const float a = color.a * alpha;
    if (a <= 0 || text.empty()) return;
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Text;
    cmd.toCanvas = rectTransform().LocalToCanvas();
    cmd.rect = rectTransform().rect();
    cmd.color = color.WithAlpha(a);
    cmd.text = text;
    cmd.fontSize = fontSize;
    cmd.fontStyle = fontStyle;
    cmd.alignment = alignment;
    cmd.wrap = wrap;
    list.commands.push_back(std::move(cmd));
}

}  // namespace Engine
