/*
 * Collects text piece by piece in Send and judges it only when Check is called.
 */
#include "game/util/StringSequencer.h"

namespace Quorvel {

void StringSequencer::Describe(Engine::Type<StringSequencer>& type) {
    type.Field("_finalSequence", &StringSequencer::_finalSequence)
        .Field("_lockOnComplete", &StringSequencer::_lockOnComplete)
        .Field("_onComlete", &StringSequencer::_onComlete)
        .Field("_onfailed", &StringSequencer::_onfailed)
        .Operation("Send", &StringSequencer::Send)
        .Operation("Check", &StringSequencer::Check);
}

void StringSequencer::Send(const std::string& input) {
    if (!(_lockOnComplete && _completed))
        _lookupSequence += input;
}

void StringSequencer::Check() {
    if (_lookupSequence.empty() || (_lockOnComplete && _completed))
        return;
    // For the sequence "1234", "12" is a prefix and waits for more, while "13" fails and is
    // cleared.
    if (_lookupSequence == _finalSequence) {
        // Set before the event is raised, so a handler that sends or checks again already finds
        // the lock closed.
        _completed = _lockOnComplete;
        _onComlete.Raise();
    } else if (!_finalSequence.starts_with(_lookupSequence)) {
        _onfailed.Raise();
        _lookupSequence.clear();
    }
}

} // namespace Quorvel
