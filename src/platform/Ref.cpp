#include "platform/Ref.h"

namespace Engine {

namespace {
uint64_t NextInstanceID() {
    static uint64_t next = 0;  // ids only ever grow; single-threaded like the rest of the engine
    return ++next;
}
}  // namespace

Object::Object() : _instanceID(NextInstanceID()), _anchor(std::make_shared<Anchor>()) {}

Object::~Object() = default;

}  // namespace Engine
