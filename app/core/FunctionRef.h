#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace tolvam {

template <typename Signature> class FunctionRef;

// A reference to something callable, for a function that calls it before it returns and keeps nothing.
// Unlike std::function it never copies the callable nor allocates, and the function taking it is one
// piece of code for every caller rather than a template made again for each (the page reader runs some
// forty steps a record, every one through the step runner).
template <typename R, typename... Args> class FunctionRef<R(Args...)> {
public:
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, FunctionRef> &&
                                                      std::is_invocable_r_v<R, F&, Args...>>>
    FunctionRef(F&& callable) noexcept
        : callable_(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
          call_([](void* target, Args... args) -> R {
              return (*static_cast<std::remove_reference_t<F>*>(target))(std::forward<Args>(args)...);
          }) {}

    R operator()(Args... args) const { return call_(callable_, std::forward<Args>(args)...); }

private:
    void* callable_;
    R (*call_)(void*, Args...);
};

} // namespace tolvam
