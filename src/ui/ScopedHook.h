#pragma once

namespace rb {

// The base of the program's test hooks: an object that, while it exists,
// stands in for the user or for a device. Hooks nest: the newest one is
// current, and its end hands back to the one before (scoped hooks end in that
// order). GUI thread only.
//
//     class MessageBoxHook : public ScopedHook<MessageBoxHook> { ... };
//     if (MessageBoxHook* hook = MessageBoxHook::current()) ...
template <typename Hook> class ScopedHook
{
public:
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;

    // The hook that answers now, or null.
    static Hook* current() { return s_current; }

protected:
    ScopedHook()
        : m_previous(s_current)
    {
        s_current = static_cast<Hook*>(this);
    }
    ~ScopedHook() { s_current = m_previous; }

private:
    Hook* m_previous;
    static inline Hook* s_current = nullptr;
};

} // namespace rb
