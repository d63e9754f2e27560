#pragma once
// Checked weak references: a handle to an object or component reads as empty once its target is destroyed.
#include <cstdint>
#include <string>

#include "engine/core/errors.hpp"

namespace Lumen::Engine {

// The shared cell a target and its handles point at. The target clears `target` when it dies; the cell lives
// as long as the last handle. Main thread only, so the count is a plain integer.
struct HandleCell {
  void* target = nullptr;
  uint32_t refs = 0;
};

// Base of everything a handle can point at.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  HandleCell* handleCell() const;

 private:
  mutable HandleCell* cell_ = nullptr;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) {
    if (target) {
      cell_ = static_cast<const Tracked*>(target)->handleCell();
      ++cell_->refs;
      ptr_ = target;
    }
  }
  template <class U>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}
  Handle(const Handle& o) : cell_(o.cell_), ptr_(o.ptr_) {
    if (cell_) ++cell_->refs;
  }
  Handle(Handle&& o) noexcept : cell_(o.cell_), ptr_(o.ptr_) { o.cell_ = nullptr; }
  Handle& operator=(Handle o) noexcept {
    std::swap(cell_, o.cell_);
    std::swap(ptr_, o.ptr_);
    return *this;
  }
  ~Handle() { release(); }

  // The target, or nullptr once it has been destroyed.
  T* get() const { return cell_ && cell_->target ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &operator*(); }
  T& operator*() const {
    if (T* p = get()) return *p;
    throw NullReferenceError("handle used after its object was destroyed");
  }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() {
    release();
    cell_ = nullptr;
    ptr_ = nullptr;
  }

 private:
  void release() {
    if (cell_ && --cell_->refs == 0 && !cell_->target) delete cell_;
  }
  HandleCell* cell_ = nullptr;
  T* ptr_ = nullptr;
};

}  // namespace Lumen::Engine
