#include "pc/on_demand_library.h"

#include <dlfcn.h>

#include <mutex>

namespace pc {

namespace {

// One lock for every such library: opening happens once a library, so it never contends.
std::mutex& openingLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace

void* OnDemandLibrary::handle() {
  std::lock_guard<std::mutex> guard(openingLock());
  if (!tried_) {
    tried_ = true;
    handle_ = dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
      const char* reason = dlerror();
      error_ = std::string("cannot load ") + what_ + " " + soname_ + ": " +
               (reason != nullptr ? reason : "unknown reason");
    }
  }
  if (handle_ == nullptr) throw LibraryMissing(error_);
  return handle_;
}

void* OnDemandLibrary::symbol(const char* name) {
  void* found = dlsym(handle(), name);
  if (found == nullptr)
    throw LibraryMissing(std::string(what_) + " " + soname_ + " has no " + name);
  return found;
}

}  // namespace pc
