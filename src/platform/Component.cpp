/*
 * Keeps a component's enabled switch and passes its activation changes, routines and delayed calls
 * on to the world. Starting a routine or delayed call needs the object to be active in the
 * hierarchy, while stopping and cancelling work in any state. Delayed calls go by name:
 * DefineInvokable fills a table held by the component, and CallInvokable looks the name up there.
 */
#include "platform/Component.h"

#include <algorithm>

#include "platform/Diagnostics.h"

#include "platform/RoutineScheduler.h"
#include "platform/World.h"

namespace Engine {

Component::~Component() = default;

RectTransform& Component::rectTransform() const { return _gameObject->rectTransform(); }
World& Component::world() const { return _gameObject->world(); }
const std::string& Component::name() const { return _gameObject->name(); }

void Component::enabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    // On an inactive object only the flag changes; GameObject::PropagateActive reports the
    // component to the world once the object becomes active.
    if (!_gameObject->activeInHierarchy()) return;
    if (value)
        world().ComponentActivated(*this);
    else
        world().ComponentDeactivated(*this);
}

RoutineId Component::StartCoroutine(Routine routine) {
    // The enabled switch is not tested, so a disabled component on an active object can still
    // start routines.
    if (!_gameObject->activeInHierarchy() || _pendingDestroy || _gameObject->pendingDestroy()) {
        // An inactive object runs nothing; a routine started on it would never be stopped by anyone.
        Warn("routine not started: \"{}\" is inactive or being destroyed", _gameObject->path());
        return 0;
    }
    return world().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) { world().routines().Stop(id); }

void Component::StopAllCoroutines() { world().routines().StopAll(*this); }

void Component::DefineInvokable(std::string name, std::function<void()> method) {
    // Replacing in place keeps names unique, so the first match in CallInvokable is the only one.
    for (auto& [known, call] : _invokables) {
        if (known == name) {
            call = std::move(method);
            return;
        }
    }
    _invokables.emplace_back(std::move(name), std::move(method));
}

// The repeat time of 0 sets this apart from InvokeRepeating. An inactive object drops the request
// without a warning, and the name is not checked here.
void Component::Invoke(const std::string& name, float delaySeconds) {
    if (_gameObject->activeInHierarchy()) world().routines().Invoke(*this, name, delaySeconds, 0);
}

void Component::InvokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds) {
    if (_gameObject->activeInHierarchy()) world().routines().Invoke(*this, name, delaySeconds, repeatSeconds);
}

void Component::CancelInvoke(const std::string& name) { world().routines().CancelInvoke(*this, name); }

void Component::CancelInvoke() { world().routines().CancelInvokes(*this); }

bool Component::IsInvoking(const std::string& name) const { return world().routines().IsInvoking(*this, name); }

bool Component::CallInvokable(const std::string& name) {
    auto it = std::find_if(_invokables.begin(), _invokables.end(), [&](const auto& e) { return e.first == name; });
    if (it == _invokables.end()) {
        Warn("\"{}\" has no method named \"{}\" to invoke", _gameObject->path(), name);
        return false;
    }
    auto method = it->second;  // the call may redefine the table
    method();
    return true;
}

}  // namespace Engine
