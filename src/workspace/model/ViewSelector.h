#pragma once

#include <optional>

// One selector: remembers the state it last applied. A request without a state, or for
// the remembered state, does nothing, so a panel already shown is not built again.
template <typename TState> class TViewSelector
{
public:
    std::optional<TState> State() const { return state_; }
    bool Is(TState state) const { return state_ == state; }

    // True when the request changed the state (the caller then switches the panels).
    bool Request(std::optional<TState> state)
    {
        if (!state || state == state_)
            return false;
        state_ = state;
        return true;
    }

private:
    std::optional<TState> state_;
};
