#pragma once

#include <optional>

// A view selector of the editor: it remembers the state it last applied and ignores a
// request without a state or for that state, so that a panel is not rebuilt needlessly.
template <typename TState> class TEditorSelector
{
public:
    // True when `state` differs from the remembered one and is now applied.
    bool Request(std::optional<TState> state)
    {
        if (!state || state == state_)
            return false;
        state_ = state;
        return true;
    }

    std::optional<TState> State() const { return state_; }

private:
    std::optional<TState> state_;
};
