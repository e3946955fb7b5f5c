/*
 * Hands text over by saving it through the data folder under one fixed name, so each successful
 * share replaces the last.
 */
#include "platform/services/ClipboardShare.h"

#include "platform/Diagnostics.h"
#include "platform/services/DataFolder.h"

namespace Engine {

FileClipboardShare::FileClipboardShare(std::shared_ptr<IDataFolder> folder, std::string fileName)
    : _folder(std::move(folder)), _fileName(std::move(fileName)) {}

bool FileClipboardShare::Share(std::string_view text) {
    std::string contents(text);
    // The empty test must come first, since back() on an empty string is undefined; empty text is
    // saved as a lone newline.
    if (contents.empty() || contents.back() != '\n') contents += '\n';
    if (!_folder->Write(_fileName, contents)) return false;
    Inform("shared text saved as {} in the data folder, ready to copy", _fileName);
    return true;
}

}  // namespace Engine
