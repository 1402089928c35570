#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace clave {

// Keeps freed blocks of one size for the next object of that size, so that
// clips placed anew at every step (a moving mark) take the memory, still in
// the cache, of those that just left: no trip to the heap, and no fresh memory
// pushing out of the cache what the next tick reads. One runtime runs on one
// thread, so each thread keeps its own blocks.
template <std::size_t Size, std::size_t Align>
class BlockPool {
public:
    static void* take() {
        if (Pool* pool = local(); pool != nullptr && !pool->free.empty()) {
            void* block = pool->free.back();
            pool->free.pop_back();
            return block;
        }
        return allocate();
    }

    static void give(void* block) noexcept {
        if (Pool* pool = local(); pool != nullptr && pool->free.size() < kKept) {
            pool->free.push_back(block);  // never grows: room for kKept is made with the pool
            return;
        }
        release(block);
    }

private:
    // More would hand out blocks scattered over memory that the heap would give in order.
    static constexpr std::size_t kKept = 256;
    // The heap's plain path where it aligns enough: the aligned one costs twice as much.
    static constexpr bool kPlain = Align <= __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    static void* allocate() {
        if constexpr (kPlain) return ::operator new(Size);
        else return ::operator new(Size, std::align_val_t{Align});
    }
    static void release(void* block) noexcept {
        if constexpr (kPlain) ::operator delete(block);
        else ::operator delete(block, std::align_val_t{Align});
    }

    struct Pool {
        Pool() {
            free.reserve(kKept);
            gone() = false;
        }
        ~Pool() {
            gone() = true;
            for (void* block : free) release(block);
        }
        Pool(const Pool&) = delete;
        Pool& operator=(const Pool&) = delete;
        std::vector<void*> free;
    };

    // Trivially destroyed, so it still answers for blocks freed after the pool has gone.
    static bool& gone() {
        thread_local bool flag = false;
        return flag;
    }

    // None once the thread's pool has gone: blocks then go straight back to the heap.
    static Pool* local() {
        if (gone()) return nullptr;
        thread_local Pool pool;
        return &pool;
    }
};

// The allocator for std::allocate_shared that puts the object and its counts in one pooled block.
template <class T>
struct PooledAllocator {
    using value_type = T;
    PooledAllocator() = default;
    template <class U>
    PooledAllocator(const PooledAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n != 1) return std::allocator<T>{}.allocate(n);
        return static_cast<T*>(BlockPool<sizeof(T), alignof(T)>::take());
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n != 1) {
            std::allocator<T>{}.deallocate(p, n);
            return;
        }
        BlockPool<sizeof(T), alignof(T)>::give(p);
    }
    template <class U>
    bool operator==(const PooledAllocator<U>&) const noexcept {
        return true;
    }
};

// An array whose length its owner knows from elsewhere, so that it keeps only
// the pointer; one of one item takes a pooled block.
template <class T>
T* makePooledArray(std::size_t n) {
    if (n == 0) return nullptr;
    T* items = PooledAllocator<T>{}.allocate(n);
    std::uninitialized_value_construct_n(items, n);
    return items;
}

template <class T>
void freePooledArray(T* items, std::size_t n) noexcept {
    if (items == nullptr) return;
    std::destroy_n(items, n);
    PooledAllocator<T>{}.deallocate(items, n);
}

}  // namespace clave
