#include "progression/ShareManager.h"

#include "foundation/Log.h"

namespace Tavrix::Game::Utility {

// The authored messages and the share sheet come with the sharing feature; until then a share is logged.
void ShareManager::NativeShare(ShareType type, const std::string& msg) {
    Tavrix::Core::Utility::Log::l("Sharing for {0} with {1}", Tavrix::Core::Extension::EnumUtil::ToString(type), msg);
}

}  // namespace Tavrix::Game::Utility
