#pragma once
// The elements of an array: a vector-like store that grows with realloc, so that a large block's
// pages are moved by the kernel (mremap) rather than copied element by element into fresh ones.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace vb {

// T must be trivially relocatable: its bytes may move to another address without its move
// constructor and destructor being run (it keeps no pointer into itself).
template <class T>
class ElementStore {
  public:
    using value_type = T;
    using size_type = size_t;
    using iterator = T*;
    using const_iterator = const T*;
    using reference = T&;
    using const_reference = const T&;
    static_assert(alignof(T) <= alignof(std::max_align_t), "realloc's alignment must suit T");

    ElementStore() noexcept = default;
    // Delegating first makes a throw in the body free what was already built.
    explicit ElementStore(size_t count) : ElementStore() { resize(count); }
    ElementStore(const ElementStore& other) : ElementStore() { AppendCopies(other.begin(), other.end()); }
    ElementStore(ElementStore&& other) noexcept { swap(other); }
    ~ElementStore() {
        std::destroy(begin(), end());
        std::free(static_cast<void*>(data_));
    }
    // The old elements are destroyed only once the new ones are in place.
    ElementStore& operator=(const ElementStore& other) {
        if (this != &other) ElementStore(other).swap(*this);
        return *this;
    }
    ElementStore& operator=(ElementStore&& other) noexcept {
        ElementStore(std::move(other)).swap(*this);
        return *this;
    }
    ElementStore& operator=(const std::vector<T>& elements) {
        assign(elements.begin(), elements.end());
        return *this;
    }
    ElementStore& operator=(std::vector<T>&& elements) {
        assign(std::make_move_iterator(elements.begin()), std::make_move_iterator(elements.end()));
        return *this;
    }
    operator std::vector<T>() const { return std::vector<T>(begin(), end()); }

    size_t size() const noexcept { return size_; }
    size_t capacity() const noexcept { return capacity_; }
    bool empty() const noexcept { return size_ == 0; }
    T* data() noexcept { return data_; }
    const T* data() const noexcept { return data_; }
    T* begin() noexcept { return data_; }
    T* end() noexcept { return data_ + size_; }
    const T* begin() const noexcept { return data_; }
    const T* end() const noexcept { return data_ + size_; }
    T& operator[](size_t i) noexcept { return data_[i]; }
    const T& operator[](size_t i) const noexcept { return data_[i]; }
    T& front() noexcept { return data_[0]; }
    const T& front() const noexcept { return data_[0]; }
    T& back() noexcept { return data_[size_ - 1]; }
    const T& back() const noexcept { return data_[size_ - 1]; }

    void swap(ElementStore& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
    }
    void reserve(size_t count) {
        if (count <= capacity_) return;
        if (count > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
        void* moved = std::realloc(static_cast<void*>(data_), count * sizeof(T));
        if (!moved) throw std::bad_alloc();
        data_ = static_cast<T*>(moved);
        capacity_ = count;
    }
    // New elements are default-constructed; dropped ones are destroyed first to last.
    void resize(size_t count) {
        if (count < size_) {
            std::destroy(data_ + count, end());
            size_ = count;
            return;
        }
        Grow(count);
        std::uninitialized_value_construct(end(), data_ + count);
        size_ = count;
    }
    T& emplace_back() {
        Grow(size_ + 1);
        T* added = std::construct_at(end());
        ++size_;
        return *added;
    }
    void clear() noexcept { resize(0); }
    // If a copy throws, the store keeps its old elements.
    template <class InputIt>
    void assign(InputIt first, InputIt last) {
        ElementStore fresh;
        fresh.AppendCopies(first, last);
        fresh.swap(*this);
    }

    friend bool operator==(const ElementStore& a, const ElementStore& b) {
        return Equal(a, b.begin(), b.size());
    }
    friend bool operator==(const ElementStore& a, const std::vector<T>& b) {
        return Equal(a, b.data(), b.size());
    }

  private:
    // Room for `count` elements, at least doubling so that growing by ones stays linear.
    void Grow(size_t count) {
        if (count > capacity_) reserve(std::max(count, capacity_ * 2));
    }
    template <class InputIt>
    void AppendCopies(InputIt first, InputIt last) {
        if constexpr (std::forward_iterator<InputIt>)
            reserve(size_ + static_cast<size_t>(std::distance(first, last)));
        for (; first != last; ++first) {
            Grow(size_ + 1);
            std::construct_at(end(), *first);
            ++size_;
        }
    }
    static bool Equal(const ElementStore& a, const T* b, size_t count) {
        return a.size_ == count && std::equal(a.begin(), a.end(), b);
    }

    T* data_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

}  // namespace vb
