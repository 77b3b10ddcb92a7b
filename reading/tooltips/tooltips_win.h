#pragma once
// Tooltip reading across processes: the tools of the tooltip windows that a
// window owns, with their texts and rectangles, read out of the client's
// process through buffers that the client can address.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "reading/tooltips/tooltips.h"
#include "platform/handles_win.h"

namespace ts {

// --- Cross-process buffers ---------------------------------------------------

// Memory in another process (NT family): the process handle it was reserved
// through and the address there. Freed (and the handle closed) when it goes.
class RemoteBuffer {
 public:
  RemoteBuffer() = default;
  ~RemoteBuffer() { Free(); }
  RemoteBuffer(RemoteBuffer&& o) noexcept { *this = std::move(o); }
  RemoteBuffer& operator=(RemoteBuffer&& o) noexcept;
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;

  bool Valid() const { return static_cast<bool>(memory_); }
  HANDLE Process() const { return process_.Get(); }
  void* Address() const { return memory_.Get().address; }
  std::size_t Size() const { return size_; }
  bool Write(const void* bytes, std::size_t count) const;
  bool Read(void* bytes, std::size_t count) const;
  bool Zero() const;
  // FreeRemoteBuffer: releases the whole allocation and closes the handle.
  void Free();

 private:
  friend RemoteBuffer AllocRemoteBuffer(uint32_t processId, std::size_t size);
  // Freed before the process handle it was allocated through is closed.
  UniqueProcess process_;
  UniqueRemoteMemory memory_;
  std::size_t size_ = 0;
};

// Opens the process for memory operations and reserves and commits size
// bytes there; an invalid buffer when either fails.
RemoteBuffer AllocRemoteBuffer(uint32_t processId, std::size_t size);
inline void FreeRemoteBuffer(RemoteBuffer& buffer) { buffer.Free(); }

// A view of an unnamed mapping backed by the paging file (9x family, where
// such views lie in the range that every process shares). Unmapped and the
// mapping closed when it goes.
class SharedBuffer {
 public:
  SharedBuffer() = default;
  ~SharedBuffer() { Free(); }
  SharedBuffer(SharedBuffer&& o) noexcept { *this = std::move(o); }
  SharedBuffer& operator=(SharedBuffer&& o) noexcept;
  SharedBuffer(const SharedBuffer&) = delete;
  SharedBuffer& operator=(const SharedBuffer&) = delete;

  bool Valid() const { return static_cast<bool>(view_); }
  void* Address() const { return view_.Get(); }
  std::size_t Size() const { return size_; }
  // FreeSharedBuffer: unmaps the view, then closes the mapping.
  void Free();

 private:
  friend SharedBuffer AllocSharedBuffer(std::size_t size);
  // The view is unmapped before the mapping is closed.
  UniqueMapping mapping_;
  UniqueMappedView view_;
  std::size_t size_ = 0;
};

SharedBuffer AllocSharedBuffer(std::size_t size);
inline void FreeSharedBuffer(SharedBuffer& buffer) { buffer.Free(); }

// --- Tooltip reading ------------------------------------------------------------

// How a reading talks to the platform; tests replace the family query to
// take the 9x road (only on tooltip windows of their own process, since an
// NT mapping view is valid only in the process that mapped it).
struct ToolTipPlatform {
  std::function<bool()> isWindowsNT;  // empty: IsWindowsNT()
};

// Replaces list with every tool of every tooltip window of the owner's
// process whose parent is the owner (any parent when allOfProcess is set),
// in the order of the top-level windows and, within one, of the tools. A
// tooltip window that cannot be read completely (buffers not had, a copy
// failed, a message failed or timed out at 500 ms) adds none of its tools; a
// tool whose enumeration the client refuses is skipped. One reading stops at
// 32767 tools.
void ReadToolTips(std::vector<TooltipInfo>& list, WindowHandle owner, bool allOfProcess,
                  ToolTipReaderState& state, const ToolTipPlatform& platform = {});

// The class name of a window, at most 128 characters; "No class" when the
// platform gives none.
std::string GetWindowClassName(HWND window);

// The layout of the tool record that a process exchanges: the 32-bit one for a
// 32-bit process on a 64-bit system. False when the process cannot be asked.
bool ToolRecordLayoutOf(uint32_t processId, ToolRecordLayout& layout);

}  // namespace ts
