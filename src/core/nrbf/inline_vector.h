#pragma once
// A vector that keeps its first N elements in place: an object holding one takes a single
// allocation as long as it holds no more than N.

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace nrbf {

template <typename T, size_t N>
class InlineVector {
    static_assert(N > 0);
    // Growing moves the elements; it must not fail halfway.
    static_assert(std::is_nothrow_move_constructible_v<T>);

  public:
    InlineVector() = default;
    InlineVector(const InlineVector& other) {
        try {
            reserve(other.size());
            for (const T& v : other) emplace_back(v);
        } catch (...) {
            Free();
            throw;
        }
    }
    InlineVector(InlineVector&& other) noexcept { Take(other); }
    InlineVector& operator=(const InlineVector& other) {
        if (this != &other) *this = InlineVector(other);
        return *this;
    }
    InlineVector& operator=(InlineVector&& other) noexcept {
        if (this != &other) {
            Free();
            Take(other);
        }
        return *this;
    }
    ~InlineVector() { Free(); }

    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    T* data() { return _data; }
    const T* data() const { return _data; }
    T& operator[](size_t i) { return _data[i]; }
    const T& operator[](size_t i) const { return _data[i]; }
    T* begin() { return _data; }
    T* end() { return _data + _size; }
    const T* begin() const { return _data; }
    const T* end() const { return _data + _size; }

    void reserve(size_t n) {
        if (n > _capacity) MoveTo(n);
    }
    template <typename... Args>
    T& emplace_back(Args&&... args) {
        if (_size == _capacity) MoveTo(2 * _capacity);
        T* v = ::new (static_cast<void*>(_data + _size)) T(std::forward<Args>(args)...);
        ++_size;
        return *v;
    }
    void resize(size_t n) {
        if (n > _size) {
            reserve(n);
            std::uninitialized_value_construct_n(_data + _size, n - _size);
        } else {
            std::destroy(_data + n, _data + _size);
        }
        _size = n;
    }

  private:
    T* Inline() { return std::launder(reinterpret_cast<T*>(_inline)); }

    void MoveTo(size_t capacity) {
        T* fresh = std::allocator<T>().allocate(capacity);
        std::uninitialized_move_n(_data, _size, fresh);
        std::destroy_n(_data, _size);
        if (_data != Inline()) std::allocator<T>().deallocate(_data, _capacity);
        _data = fresh;
        _capacity = capacity;
    }

    // Destroys the elements and gives back the heap storage; the vector is then empty.
    void Free() {
        std::destroy_n(_data, _size);
        if (_data != Inline()) std::allocator<T>().deallocate(_data, _capacity);
        _data = Inline();
        _size = 0;
        _capacity = N;
    }

    // From an empty vector: steals other's heap storage, or moves its elements in place.
    void Take(InlineVector& other) noexcept {
        if (other._data != other.Inline()) {
            _data = other._data;
            _size = other._size;
            _capacity = other._capacity;
            other._data = other.Inline();
            other._size = 0;
            other._capacity = N;
            return;
        }
        std::uninitialized_move_n(other._data, other._size, _data);
        _size = other._size;
        other.Free();
    }

    alignas(T) unsigned char _inline[N * sizeof(T)];
    T* _data = Inline();
    size_t _size = 0;
    size_t _capacity = N;
};

}  // namespace nrbf
