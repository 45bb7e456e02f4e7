// Build knobs: the size of the address space and the limits that turn runaway programs
// into clean faults instead of host crashes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace forth {

// Program addresses start here; everything below always faults, so 0 and small numbers
// can never be used as addresses.
inline constexpr std::uint32_t kAddressBase = 0x10000;
// Bytes reserved for the address space (committed only as they are touched).
inline constexpr std::uint32_t kAddressSpaceSize = 1u << 30;

// Handles (execution tokens, string objects, class descriptions) live above the address
// space, so a handle is never a valid address and an address is never a valid handle.
inline constexpr std::uint32_t kHandleBase = 0x60000000;
inline constexpr std::uint32_t kMaxHandles = 0x1F000000;

// Caps on the stacks; a push beyond one is a failed allocation (error 31).
inline constexpr std::size_t kDataStackCap = 16u << 20;
inline constexpr std::size_t kReturnStackCap = 1u << 20;
// Bytes a string object may hold (as many as a full data stack takes); growing one beyond
// this is a fault, not an exhausted host.
inline constexpr std::size_t kStringObjectCap = 64u << 20;
// Nested word activations of the inner interpreter (two per level of `recurse`).
inline constexpr std::size_t kActivationCap = 3u << 20;
// Host stack kept free below the deepest nested host call (evaluate, include, methods).
inline constexpr std::size_t kHostStackReserve = 512u << 10;
// Host stack a level of nested runs may take in either engine (one handler running a word
// that runs the handler again: a destructor deleting the next instance, say); the levels
// are limited to what the stack holds at this much a level. Sanitizers take far more.
#ifdef FORTH_SANITIZE
inline constexpr std::size_t kHostStackPerLevel = 8u << 10;
#else
inline constexpr std::size_t kHostStackPerLevel = 1536;
#endif
// Input texts open at once (nested `include` and `evaluate`).
inline constexpr std::size_t kInputNestingCap = 1000;

}  // namespace forth
