#pragma once

#include <memory>
#include <vector>

// An allocator whose resize leaves new room as it is, for buffers that are always
// written before they are read.
template <typename T>
struct UninitializedAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UninitializedAllocator<U>;
    };
    using std::allocator<T>::allocator;
    template <typename U>
    void construct(U* place) noexcept {
        ::new (static_cast<void*>(place)) U;
    }
    template <typename U, typename... Args>
    void construct(U* place, Args&&... args) {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};

// JSON text as a reply is written and sent: a list reply grows and reuses pieces of
// some 64 kB, and zeroing each before writing it cost as much as a copy of the reply.
using JsonText = std::vector<char, UninitializedAllocator<char>>;
