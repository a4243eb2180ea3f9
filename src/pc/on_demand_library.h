#pragma once
// A shared library opened at the first call of one of its functions rather than when the
// program starts, for libraries only some commands use: the program is not linked with them,
// and each function it calls is defined by a forwarding line (FC_FORWARD_TO) that looks the
// library's own up once.

#include <stdexcept>
#include <string>

namespace pc {

/// A library could not be loaded, or lacks a function: what(), one line, names the library
/// and the loader's reason.
struct LibraryMissing : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One library, opened once a process (safe from any thread) and kept open until exit, since
/// its functions may be called until then.
class OnDemandLibrary {
 public:
  /// soname is the name the loader opens; what names the library in messages ("the iCalendar
  /// library").
  OnDemandLibrary(const char* soname, const char* what) : soname_(soname), what_(what) {}
  OnDemandLibrary(const OnDemandLibrary&) = delete;
  OnDemandLibrary& operator=(const OnDemandLibrary&) = delete;

  /// Opens the library if it is not open yet; throws LibraryMissing when it cannot be.
  void* handle();
  /// The library's function of that name (also one of the libraries it depends on); throws
  /// LibraryMissing.
  void* symbol(const char* name);

 private:
  const char* soname_;
  const char* what_;
  void* handle_ = nullptr;
  bool tried_ = false;
  std::string error_;
};

/// The function of that name in the library, looked up at the first call and kept in cached.
template <typename Function>
Function* lookUp(OnDemandLibrary& library, Function*& cached, const char* name) {
  if (Function* f = __atomic_load_n(&cached, __ATOMIC_ACQUIRE)) return f;
  auto* f = reinterpret_cast<Function*>(library.symbol(name));
  __atomic_store_n(&cached, f, __ATOMIC_RELEASE);
  return f;
}

}  // namespace pc

/// Defines the library function `name` (its declaration must be in sight) as a call of the
/// same function of the library library() returns.
#define FC_FORWARD_TO(library, result, name, parameters, arguments) \
  extern "C" result name parameters {                               \
    static decltype(&name) target = nullptr;                        \
    return pc::lookUp(library(), target, #name) arguments;          \
  }
