#pragma once
// Owning types for the Win32 handles the programs hold, scope guards for the
// paired calls of painting and selection, and window enumeration with a
// lambda. Nothing outside these types gives a handle back by hand.
#include <windows.h>
#include <objbase.h>
#include <wininet.h>

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/unique_handle.h"
#include "platform/window_win.h"

namespace ts {

namespace handle_traits {

template <typename T>
struct GdiObject {
  using Handle = T;
  static T Invalid() { return nullptr; }
  static bool Valid(T h) { return h != nullptr; }
  static void Close(T h) { DeleteObject(h); }
};

// A device context of our own: CreateCompatibleDC, CreateDC.
struct OwnDC {
  using Handle = HDC;
  static HDC Invalid() { return nullptr; }
  static bool Valid(HDC h) { return h != nullptr; }
  static void Close(HDC h) { DeleteDC(h); }
};

struct RegKey {
  using Handle = HKEY;
  static HKEY Invalid() { return nullptr; }
  static bool Valid(HKEY h) { return h != nullptr; }
  static void Close(HKEY h) { RegCloseKey(h); }
};

// Kernel objects whose "none" is null: processes, threads, events, mutexes,
// file mappings.
struct Kernel {
  using Handle = HANDLE;
  static HANDLE Invalid() { return nullptr; }
  static bool Valid(HANDLE h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }
  static void Close(HANDLE h) { CloseHandle(h); }
};

// Kernel objects whose "none" is INVALID_HANDLE_VALUE: files, snapshots.
struct KernelFile {
  using Handle = HANDLE;
  static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
  static bool Valid(HANDLE h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }
  static void Close(HANDLE h) { CloseHandle(h); }
};

struct FindFile {
  using Handle = HANDLE;
  static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
  static bool Valid(HANDLE h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }
  static void Close(HANDLE h) { FindClose(h); }
};

struct Menu {
  using Handle = HMENU;
  static HMENU Invalid() { return nullptr; }
  static bool Valid(HMENU h) { return h != nullptr; }
  static void Close(HMENU h) { DestroyMenu(h); }
};

struct Icon {
  using Handle = HICON;
  static HICON Invalid() { return nullptr; }
  static bool Valid(HICON h) { return h != nullptr; }
  static void Close(HICON h) { DestroyIcon(h); }
};

struct Window {
  using Handle = HWND;
  static HWND Invalid() { return nullptr; }
  static bool Valid(HWND h) { return h != nullptr; }
  static void Close(HWND h) { DestroyWindow(h); }
};

// A window of our class (CreateHandledWindow): its handler is detached
// first, so that the messages of its destruction reach no handler that is
// itself going away.
struct HandledWindow {
  using Handle = HWND;
  static HWND Invalid() { return nullptr; }
  static bool Valid(HWND h) { return h != nullptr; }
  static void Close(HWND h) {
    ForgetHandler(h);
    DestroyWindow(h);
  }
};

struct Module {
  using Handle = HMODULE;
  static HMODULE Invalid() { return nullptr; }
  static bool Valid(HMODULE h) { return h != nullptr; }
  static void Close(HMODULE h) { FreeLibrary(h); }
};

// A session, connection or request of WinINet.
struct Internet {
  using Handle = HINTERNET;
  static HINTERNET Invalid() { return nullptr; }
  static bool Valid(HINTERNET h) { return h != nullptr; }
  static void Close(HINTERNET h) { InternetCloseHandle(h); }
};

// A view of a file mapping (MapViewOfFile).
struct MappedView {
  using Handle = void*;
  static void* Invalid() { return nullptr; }
  static bool Valid(void* h) { return h != nullptr; }
  static void Close(void* h) { UnmapViewOfFile(h); }
};

// Memory allocated in another process (VirtualAllocEx), with the process
// handle it was allocated through; the process handle is not owned here.
struct RemoteAllocation {
  HANDLE process = nullptr;
  void* address = nullptr;
};
struct RemoteMemory {
  using Handle = RemoteAllocation;
  static RemoteAllocation Invalid() { return {}; }
  static bool Valid(const RemoteAllocation& h) { return h.address != nullptr; }
  static void Close(const RemoteAllocation& h) { VirtualFreeEx(h.process, h.address, 0, MEM_RELEASE); }
};

// A wide string the shell or COM allocated for the caller (CoTaskMemAlloc).
struct CoTaskString {
  using Handle = PWSTR;
  static PWSTR Invalid() { return nullptr; }
  static bool Valid(PWSTR h) { return h != nullptr; }
  static void Close(PWSTR h) { CoTaskMemFree(h); }
};

}  // namespace handle_traits

using UniqueBitmap = UniqueHandle<handle_traits::GdiObject<HBITMAP>>;
using UniqueBrush = UniqueHandle<handle_traits::GdiObject<HBRUSH>>;
using UniqueFont = UniqueHandle<handle_traits::GdiObject<HFONT>>;
using UniquePen = UniqueHandle<handle_traits::GdiObject<HPEN>>;
using UniqueRegion = UniqueHandle<handle_traits::GdiObject<HRGN>>;
using UniqueDC = UniqueHandle<handle_traits::OwnDC>;
using UniqueKey = UniqueHandle<handle_traits::RegKey>;
using UniqueKernelHandle = UniqueHandle<handle_traits::Kernel>;
using UniqueProcess = UniqueKernelHandle;
using UniqueThread = UniqueKernelHandle;
using UniqueMutex = UniqueKernelHandle;
using UniqueMapping = UniqueKernelHandle;
using UniqueMappedView = UniqueHandle<handle_traits::MappedView>;
using UniqueRemoteMemory = UniqueHandle<handle_traits::RemoteMemory>;
using UniqueInternetHandle = UniqueHandle<handle_traits::Internet>;
using UniqueCoTaskString = UniqueHandle<handle_traits::CoTaskString>;
using UniqueFileHandle = UniqueHandle<handle_traits::KernelFile>;
using UniqueFindHandle = UniqueHandle<handle_traits::FindFile>;
using UniqueMenu = UniqueHandle<handle_traits::Menu>;
using UniqueIcon = UniqueHandle<handle_traits::Icon>;
using UniqueWindow = UniqueHandle<handle_traits::Window>;
using UniqueHandledWindow = UniqueHandle<handle_traits::HandledWindow>;
using UniqueModule = UniqueHandle<handle_traits::Module>;

// The process and the thread CreateProcess gives back, both owned.
struct OwnedProcessInfo {
  UniqueProcess process;
  UniqueThread thread;
  DWORD processId = 0;
  OwnedProcessInfo() = default;
  explicit OwnedProcessInfo(const PROCESS_INFORMATION& pi)
      : process(pi.hProcess), thread(pi.hThread), processId(pi.dwProcessId) {}
};

// A memory device context compatible with `dc` (null: with the screen).
inline UniqueDC CreateMemoryDC(HDC dc = nullptr) { return UniqueDC(CreateCompatibleDC(dc)); }

// A window's device context from GetDC (null window: the screen), given back
// with ReleaseDC. Movable, so a reader can keep one across calls.
class WindowDC {
 public:
  WindowDC() = default;
  explicit WindowDC(HWND w) : window_(w), dc_(GetDC(w)) {}
  ~WindowDC() { Reset(); }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  WindowDC(WindowDC&& o) noexcept : window_(o.window_), dc_(std::exchange(o.dc_, nullptr)) {}
  WindowDC& operator=(WindowDC&& o) noexcept {
    if (this != &o) {
      Reset();
      window_ = o.window_;
      dc_ = std::exchange(o.dc_, nullptr);
    }
    return *this;
  }

  HDC Get() const { return dc_; }
  HWND Window() const { return dc_ ? window_ : nullptr; }
  explicit operator bool() const { return dc_ != nullptr; }
  void Reset() {
    if (dc_) ReleaseDC(window_, dc_);
    dc_ = nullptr;
    window_ = nullptr;
  }
  // Gives up ownership: the caller releases the context (with its window).
  [[nodiscard]] HDC Release() {
    window_ = nullptr;
    return std::exchange(dc_, nullptr);
  }

 private:
  HWND window_ = nullptr;
  HDC dc_ = nullptr;
};

// BeginPaint ... EndPaint.
class PaintDC {
 public:
  explicit PaintDC(HWND w) : window_(w), dc_(BeginPaint(w, &ps_)) {}
  ~PaintDC() { EndPaint(window_, &ps_); }
  PaintDC(const PaintDC&) = delete;
  PaintDC& operator=(const PaintDC&) = delete;
  HDC Get() const { return dc_; }
  const PAINTSTRUCT& Info() const { return ps_; }
  const RECT& Dirty() const { return ps_.rcPaint; }

 private:
  HWND window_;
  PAINTSTRUCT ps_{};
  HDC dc_;
};

// Selects an object into a device context and puts the one it replaced back
// when the scope ends. The object must outlive the guard.
class [[nodiscard]] SelectGuard {
 public:
  SelectGuard(HDC dc, HGDIOBJ obj) : dc_(dc), old_(dc && obj ? SelectObject(dc, obj) : nullptr) {}
  ~SelectGuard() {
    if (old_) SelectObject(dc_, old_);
  }
  SelectGuard(const SelectGuard&) = delete;
  SelectGuard& operator=(const SelectGuard&) = delete;
  SelectGuard(SelectGuard&& o) noexcept : dc_(o.dc_), old_(std::exchange(o.old_, nullptr)) {}
  SelectGuard& operator=(SelectGuard&& o) noexcept {
    if (this != &o) {
      Restore();
      dc_ = o.dc_;
      old_ = std::exchange(o.old_, nullptr);
    }
    return *this;
  }
  // Puts the replaced object back now.
  void Restore() {
    if (old_) SelectObject(dc_, std::exchange(old_, nullptr));
  }

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// A bitmap selected into a memory device context of its own, for drawing off
// screen. Things are given back in the right order: the selection first,
// then the context, then the bitmap.
class MemoryCanvas {
 public:
  MemoryCanvas() = default;
  MemoryCanvas(UniqueBitmap bitmap, UniqueDC dc)
      : bitmap_(std::move(bitmap)), dc_(std::move(dc)), selection_(dc_.Get(), bitmap_.Get()) {}
  ~MemoryCanvas() { Reset(); }
  MemoryCanvas(MemoryCanvas&& o) noexcept
      : bitmap_(std::move(o.bitmap_)), dc_(std::move(o.dc_)), selection_(std::move(o.selection_)) {}
  MemoryCanvas& operator=(MemoryCanvas&& o) noexcept {
    if (this != &o) {
      Reset();
      bitmap_ = std::move(o.bitmap_);
      dc_ = std::move(o.dc_);
      selection_ = std::move(o.selection_);
    }
    return *this;
  }
  void Reset() {
    selection_.Restore();
    dc_.Reset();
    bitmap_.Reset();
  }
  HDC DC() const { return dc_.Get(); }
  HBITMAP Bitmap() const { return bitmap_.Get(); }
  explicit operator bool() const { return dc_ && bitmap_; }
  // Deselects the bitmap and hands it over; the canvas is empty after.
  [[nodiscard]] UniqueBitmap TakeBitmap() {
    selection_.Restore();
    dc_.Reset();
    return std::move(bitmap_);
  }

 private:
  UniqueBitmap bitmap_;
  UniqueDC dc_;
  SelectGuard selection_{nullptr, nullptr};
};
// A canvas of `width` x `height` (at least 1 x 1) compatible with `dc`
// (null: the screen).
MemoryCanvas CreateCanvas(HDC dc, int width, int height);

// Fills a rectangle with a colour (0x00BBGGRR), through a brush of its own.
void FillSolid(HDC dc, const RECT& r, COLORREF colour);

namespace detail {
template <typename F>
BOOL CallEnumerated(F& f, HWND w) {
  if constexpr (std::is_void_v<std::invoke_result_t<F&, HWND>>) {
    f(w);
    return TRUE;
  } else {
    return f(w) ? TRUE : FALSE;
  }
}
template <typename F>
BOOL CALLBACK EnumThunk(HWND w, LPARAM lp) {
  return CallEnumerated(*reinterpret_cast<F*>(lp), w);
}
}  // namespace detail

// Calls `f(hwnd)` for every top-level window, every child window (at any
// depth) of `parent`, or every top-level window of this thread. When `f`
// returns bool, false stops the enumeration.
template <typename F>
void ForEachWindow(F&& f) {
  using Fn = std::remove_reference_t<F>;
  EnumWindows(detail::EnumThunk<Fn>, reinterpret_cast<LPARAM>(&f));
}
template <typename F>
void ForEachChildWindow(HWND parent, F&& f) {
  using Fn = std::remove_reference_t<F>;
  EnumChildWindows(parent, detail::EnumThunk<Fn>, reinterpret_cast<LPARAM>(&f));
}
template <typename F>
void ForEachThreadWindow(F&& f) {
  using Fn = std::remove_reference_t<F>;
  EnumThreadWindows(GetCurrentThreadId(), detail::EnumThunk<Fn>, reinterpret_cast<LPARAM>(&f));
}

}  // namespace ts
