// Places bytes so that the last one is the last readable byte before an
// inaccessible page: any read past the end faults at once. The readable area
// has an inaccessible page before it too, so a read before begin() faults.
//
// WebAssembly has one linear memory, all of it accessible from address 0
// up, and nothing after its end: there the area is the memory's last pages,
// grown for it, so a read past end() traps, and nothing guards begin(). Of
// two areas, the one made last is at the end, while the heap has room
// enough not to grow the memory beyond it (each area leaves it 1 MiB).
#pragma once

#if defined(__wasm__)
#include <cstdint>
#include <new>
#elif defined(_WIN32)
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstddef>
#include <cstdlib>
#include <string_view>

namespace support {

class GuardPage {
 public:
#if defined(__wasm__)
  explicit GuardPage(std::size_t capacity = 1 << 16) {
    constexpr std::size_t page = 1 << 16;
    ::operator delete(::operator new(1 << 20));
    const std::size_t pages = (capacity + page - 1) / page;
    const auto first = __builtin_wasm_memory_grow(0, pages);
    if (first == static_cast<decltype(first)>(-1)) std::abort();
    begin_ = reinterpret_cast<char*>(static_cast<std::uintptr_t>(first) * page);
    end_ = begin_ + pages * page;
  }
  // Linear memory cannot shrink: the pages stay, unused.
  ~GuardPage() = default;
#else
  explicit GuardPage(std::size_t capacity = 1 << 16) {
    const std::size_t page = page_size();
    size_ = (capacity + page - 1) / page * page + 2 * page;
    base_ = static_cast<char*>(map(size_));
    begin_ = base_ + page;
    end_ = base_ + size_ - page;
    if (!forbid(base_, page) || !forbid(end_, page)) std::abort();
  }
  GuardPage(const GuardPage&) = delete;
  GuardPage& operator=(const GuardPage&) = delete;
  ~GuardPage() { unmap(base_, size_); }
#endif

  // Copies n bytes to the end of the readable area; returns where they start.
  char* place(const void* bytes, std::size_t n) { return copy_before(end_, bytes, n); }
  // Places the text and its terminator.
  char* place_string(std::string_view text) {
    end_[-1] = 0;
    return copy_before(end_ - 1, text.data(), text.size());
  }
  // The first readable byte, and the first byte after them that cannot be read.
  char* begin() const { return begin_; }
  char* end() const { return end_; }

 private:
  // A plain loop: the routines under test include the C library's copy names.
  static char* copy_before(char* limit, const void* bytes, std::size_t n) {
    char* at = limit - n;
    const auto* from = static_cast<const char*>(bytes);
    for (std::size_t i = 0; i < n; ++i) at[i] = from[i];
    return at;
  }

#if defined(_WIN32)
  static std::size_t page_size() {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwPageSize;
  }
  static void* map(std::size_t size) {
    void* area = VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (!area) std::abort();
    return area;
  }
  static bool forbid(char* at, std::size_t size) {
    DWORD previous = 0;
    return VirtualProtect(at, size, PAGE_NOACCESS, &previous) != 0;
  }
  static void unmap(char* base, std::size_t) { VirtualFree(base, 0, MEM_RELEASE); }
#elif !defined(__wasm__)
  static std::size_t page_size() { return static_cast<std::size_t>(sysconf(_SC_PAGESIZE)); }
  static void* map(std::size_t size) {
    void* area = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED) std::abort();
    return area;
  }
  static bool forbid(char* at, std::size_t size) { return mprotect(at, size, PROT_NONE) == 0; }
  static void unmap(char* base, std::size_t size) { munmap(base, size); }
#endif

  char* begin_ = nullptr;
  char* end_ = nullptr;
#if !defined(__wasm__)
  char* base_ = nullptr;
  std::size_t size_ = 0;
#endif
};

}  // namespace support
