// Working vectors of the kernels (axis tables, gathered and combined lines), kept between calls
// on the thread that used them: once a size has been seen, a call allocates nothing.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace plush::raster::detail {

template <class T> class ScratchPool {
  public:
    // An empty vector, with the capacity of one given back earlier when there is one.
    static std::vector<T> Take() {
        std::vector<std::vector<T>>& pool = Pool();
        if (pool.empty()) return {};
        std::vector<T> v = std::move(pool.back());
        pool.pop_back();
        v.clear();
        return v;
    }
    // Keeps v's memory for the next Take; beyond a few vectors, or very large ones, it is freed.
    static void Give(std::vector<T>& v) {
        std::vector<std::vector<T>>& pool = Pool();
        if (v.capacity() == 0 || v.capacity() > kLargest || pool.size() >= kKept) return;
        pool.push_back(std::move(v));
        v = {};
    }

  private:
    static constexpr std::size_t kKept = 16;
    static constexpr std::size_t kLargest = std::size_t{1} << 22; // elements
    static std::vector<std::vector<T>>& Pool() {
        thread_local std::vector<std::vector<T>> pool = [] {
            std::vector<std::vector<T>> p;
            p.reserve(kKept);
            return p;
        }();
        return pool;
    }
};

// One scratch vector for the length of a call.
template <class T> class ScratchVector {
  public:
    explicit ScratchVector(std::size_t n) : m_v(ScratchPool<T>::Take()) { m_v.resize(n); }
    ~ScratchVector() { ScratchPool<T>::Give(m_v); }
    ScratchVector(const ScratchVector&) = delete;
    ScratchVector& operator=(const ScratchVector&) = delete;

    void resize(std::size_t n) { m_v.resize(n); }
    T* data() { return m_v.data(); }
    T& operator[](std::size_t i) { return m_v[i]; }

  private:
    std::vector<T> m_v;
};

} // namespace plush::raster::detail
