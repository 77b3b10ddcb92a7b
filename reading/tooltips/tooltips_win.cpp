/*
 * Reads the tools of another process's tooltip windows. It enumerates top-level windows and keeps
 * those that qualify. For each one it places a tool record and a text buffer where the client can
 * address them, sends the enumerate and get-text messages, and copies the results back. NT-family
 * buffers are allocated inside the client and copied with process memory calls, while 9x-family
 * buffers are shared views. ToolChannel hides that difference from ReadWindowTools.
 */
#include "reading/tooltips/tooltips_win.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/text1252_win.h"
#include "reading/windows/exe_path_win.h"
#include "reading/windows/window_helpers_win.h"
#include "platform/window_handle_win.h"

namespace ts {
namespace {


// A client that does not answer within this time counts as unreadable.
constexpr UINT kSendTimeoutMs = 500;

// Sends a message and waits at most kSendTimeoutMs; false when the message
// failed or timed out.
bool Send(HWND w, UINT msg, WPARAM wp, LPARAM lp, bool wide, LRESULT& result) {
  // The client's answer lands in r and is handed back through result whether or not the send
  // succeeded; only the return value tells success.
  DWORD_PTR r = 0;
  const LRESULT ok = wide ? SendMessageTimeoutW(w, msg, wp, lp, SMTO_ABORTIFHUNG, kSendTimeoutMs, &r)
                          : SendMessageTimeoutA(w, msg, wp, lp, SMTO_ABORTIFHUNG, kSendTimeoutMs, &r);
  result = static_cast<LRESULT>(r);
  return ok != 0;
}

// The messages of one family's road and how its buffers are reached.
class ToolChannel {
 public:
  virtual ~ToolChannel() = default;
  virtual uint64_t RecordAddress() const = 0;
  virtual uint64_t TextAddress() const = 0;
  virtual bool WriteRecord(const ToolRecordBytes& b, std::size_t n) = 0;
  virtual bool ReadRecord(ToolRecordBytes& b, std::size_t n) = 0;
  virtual bool ClearText() = 0;
  virtual bool ReadText(std::string& text) = 0;
  virtual bool Wide() const = 0;
  // The wide or ANSI message follows the channel's family, because the text a client writes must
  // match the buffer it is read back from.
  UINT EnumMessage() const { return Wide() ? TTM_ENUMTOOLSW : TTM_ENUMTOOLSA; }
  UINT TextMessage() const { return Wide() ? TTM_GETTEXTW : TTM_GETTEXTA; }
  // The text buffer's capacity in characters, told to the client with the
  // text request (newer tooltip controls write no more than that).
  virtual WPARAM TextCapacity() const = 0;
};

// NT family: buffers allocated in the client's process.
class RemoteChannel : public ToolChannel {
 public:
  // Both buffers are allocated in the client at construction and released when the channel goes; a
  // failed allocation shows in Valid.
  RemoteChannel(uint32_t pid, std::size_t recordSize)
      : record_(AllocRemoteBuffer(pid, recordSize)), text_(AllocRemoteBuffer(pid, kWideTextBufferBytes)) {}
  bool Valid() const { return record_.Valid() && text_.Valid(); }
  uint64_t RecordAddress() const override { return reinterpret_cast<uintptr_t>(record_.Address()); }
  uint64_t TextAddress() const override { return reinterpret_cast<uintptr_t>(text_.Address()); }
  bool WriteRecord(const ToolRecordBytes& b, std::size_t n) override { return record_.Write(b.data(), n); }
  bool ReadRecord(ToolRecordBytes& b, std::size_t n) override { return record_.Read(b.data(), n); }
  bool ClearText() override { return text_.Zero(); }
  bool ReadText(std::string& text) override {
    uint8_t bytes[kTextBytesRead];
    if (!text_.Read(bytes, sizeof bytes)) return false;
    const std::u16string u = CutWideText(bytes, sizeof bytes);
    text = Narrow1252(std::wstring(u.begin(), u.end()));
    return true;
  }
  bool Wide() const override { return true; }
  WPARAM TextCapacity() const override { return kWideTextBufferBytes / 2; }

 private:
  RemoteBuffer record_, text_;
};

// 9x family: views that the client's process addresses at the same place.
class SharedChannel : public ToolChannel {
 public:
  // The views are mapped in this process and the client writes into them at the same addresses, so
  // the copies are plain memcpy calls that cannot fail.
  explicit SharedChannel(std::size_t recordSize)
      : record_(AllocSharedBuffer(recordSize)), text_(AllocSharedBuffer(kAnsiTextBufferBytes)) {}
  bool Valid() const { return record_.Valid() && text_.Valid(); }
  uint64_t RecordAddress() const override { return reinterpret_cast<uintptr_t>(record_.Address()); }
  uint64_t TextAddress() const override { return reinterpret_cast<uintptr_t>(text_.Address()); }
  bool WriteRecord(const ToolRecordBytes& b, std::size_t n) override {
    memcpy(record_.Address(), b.data(), n);
    return true;
  }
  bool ReadRecord(ToolRecordBytes& b, std::size_t n) override {
    memcpy(b.data(), record_.Address(), n);
    return true;
  }
  bool ClearText() override {
    memset(text_.Address(), 0, text_.Size());
    return true;
  }
  bool ReadText(std::string& text) override {
    // Reads 100 bytes, the whole ANSI buffer, so the text is cut at 100 characters or at the first
    // NUL.
    text = CutAnsiText(static_cast<const uint8_t*>(text_.Address()), kTextBytesRead);
    return true;
  }
  bool Wide() const override { return false; }
  WPARAM TextCapacity() const override { return kAnsiTextBufferBytes; }

 private:
  SharedBuffer record_, text_;
};

// The tools of one tooltip window through one channel; false when the window
// cannot be read completely (its tools are then not to be used).
bool ReadWindowTools(HWND tip, int32_t count, ToolRecordLayout layout, ToolChannel& ch,
                     std::vector<TooltipInfo>& tools, const TooltipInfo& base) {
  // A 32-bit client keeps addresses in 4-byte fields, so a buffer above 4 GB could not be named to
  // it, and the window is given up.
  if (!AddressFitsLayout(ch.RecordAddress(), layout) || !AddressFitsLayout(ch.TextAddress(), layout))
    return false;
  const std::size_t size = ToolRecordSize(layout);
  // The client needs cbSize set before it fills the record, so an empty record carrying only
  // cbSize is written first.
  ToolRecordBytes bytes = PackToolRecord(EmptyToolRecord(layout), layout);
  if (!ch.WriteRecord(bytes, size)) return false;
  const LPARAM record = static_cast<LPARAM>(ch.RecordAddress());
  // One record buffer is reused for every index. The enumerate message fills it, the text address
  // is swapped for the local text buffer, and the same record is sent back with the get-text
  // message.
  for (int32_t i = 0; i < count; ++i) {
    LRESULT found = 0;
    if (!Send(tip, ch.EnumMessage(), static_cast<WPARAM>(i), record, ch.Wide(), found)) return false;
    if (!found) continue;  // the record holds nothing of this tool
    if (!ch.ReadRecord(bytes, size)) return false;
    ToolRecord r = UnpackToolRecord(bytes.data(), layout);
    // The client's own text pointer is replaced, so the get-text message writes into a buffer this
    // reader can copy back.
    r.TextAddress = ch.TextAddress();
    bytes = PackToolRecord(r, layout);
    // A cleared buffer: a tool without text reads "" and not the last one's.
    if (!ch.WriteRecord(bytes, size) || !ch.ClearText()) return false;
    LRESULT ignored = 0;
    if (!Send(tip, ch.TextMessage(), ch.TextCapacity(), record, ch.Wide(), ignored)) return false;
    TooltipInfo t = base;
    if (!ch.ReadText(t.Text)) return false;
    t.Left = r.Left;
    t.Top = r.Top;
    t.Right = r.Right;
    t.Bottom = r.Bottom;
    tools.push_back(std::move(t));
  }
  return true;
}

// Passed to the callback by address through its LPARAM; it stays valid because EnumWindows returns
// only after the last callback.
struct EnumContext {
  std::vector<TooltipInfo>* list;
  WindowHandle owner;
  bool allOfProcess;
  uint32_t ownerProcessId;
  bool windowsNT;
};

// EnumToolTipWindowsProc: reads one top-level window's tools when it
// qualifies; always lets the enumeration go on.
BOOL CALLBACK EnumToolTipWindowsProc(HWND w, LPARAM value) {
  auto& ctx = *reinterpret_cast<EnumContext*>(value);
  const HWND parent = GetParent(w);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  if (!QualifiesAsTooltipWindow(GetWindowClassName(w), pid, ToWindowHandle(parent), ctx.ownerProcessId,
                                ctx.owner, ctx.allOfProcess))
    return TRUE;
  // room is what remains of the 32767-tool cap across all windows of this reading; with 32760
  // tools already kept and 20 reported, only 7 are read.
  const int32_t room = kMaxToolsPerReading - static_cast<int32_t>(ctx.list->size());
  LRESULT reported = 0;
  // A window that does not answer the count request, or reports no tools, is skipped without
  // adding anything.
  if (room <= 0 || !Send(w, TTM_GETTOOLCOUNT, 0, 0, true, reported) || reported <= 0) return TRUE;
  const int32_t count = static_cast<int32_t>(std::min<LRESULT>(reported, room));
  ToolRecordLayout layout;
  // The layout depends on the client's bitness, so a client that cannot be queried is skipped.
  if (!ToolRecordLayoutOf(pid, layout)) return TRUE;

  TooltipInfo base;
  base.TipHwnd = ToWindowHandle(w);
  base.ProcessId = pid;
  base.ParentHwnd = ToWindowHandle(parent);
  // Tools are gathered locally and appended only when the whole window read, so a partial read
  // leaves the list untouched.
  std::vector<TooltipInfo> tools;
  bool read = false;
  if (ctx.windowsNT) {
    // A channel lives for one window only; its buffers are freed when the branch ends.
    RemoteChannel ch(pid, ToolRecordSize(layout));
    read = ch.Valid() && ReadWindowTools(w, count, layout, ch, tools, base);
  } else {
    SharedChannel ch(ToolRecordSize(layout));
    read = ch.Valid() && ReadWindowTools(w, count, layout, ch, tools, base);
  }
  if (read) ctx.list->insert(ctx.list->end(), tools.begin(), tools.end());
  return TRUE;
}

}  // namespace

// --- Cross-process buffers ---------------------------------------------------

RemoteBuffer& RemoteBuffer::operator=(RemoteBuffer&& o) noexcept {
  // Frees what this buffer held before taking over o's, and sets o's size to 0.
  if (this != &o) {
    Free();
    process_ = std::move(o.process_);
    memory_ = std::move(o.memory_);
    size_ = std::exchange(o.size_, 0);
  }
  return *this;
}

void RemoteBuffer::Free() {
  memory_.Reset();
  process_.Reset();
  size_ = 0;
}

// Fails for an invalid buffer, a count beyond the allocation or a partial copy; done must equal
// count.
bool RemoteBuffer::Write(const void* bytes, std::size_t count) const {
  SIZE_T done = 0;
  return Valid() && count <= size_ && WriteProcessMemory(Process(), Address(), bytes, count, &done) &&
         done == count;
}

bool RemoteBuffer::Read(void* bytes, std::size_t count) const {
  SIZE_T done = 0;
  return Valid() && count <= size_ && ReadProcessMemory(Process(), Address(), bytes, count, &done) &&
         done == count;
}

bool RemoteBuffer::Zero() const {
  const std::vector<uint8_t> zeros(size_, 0);
  return Write(zeros.data(), zeros.size());
}

RemoteBuffer AllocRemoteBuffer(uint32_t processId, std::size_t size) {
  RemoteBuffer b;
  // VM_OPERATION is needed to allocate, and VM_READ and VM_WRITE to copy. If the open fails, the
  // returned buffer is invalid.
  b.process_.Reset(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId));
  if (!b.process_) return b;
  b.memory_.Reset({b.Process(), VirtualAllocEx(b.Process(), nullptr, size, MEM_COMMIT | MEM_RESERVE,
                                               PAGE_READWRITE)});
  // A failed allocation also closes the process handle, so an invalid buffer holds nothing.
  if (!b.memory_) b.Free();
  else b.size_ = size;
  return b;
}

SharedBuffer& SharedBuffer::operator=(SharedBuffer&& o) noexcept {
  if (this != &o) {
    Free();
    mapping_ = std::move(o.mapping_);
    view_ = std::move(o.view_);
    size_ = std::exchange(o.size_, 0);
  }
  return *this;
}

void SharedBuffer::Free() {
  view_.Reset();
  mapping_.Reset();
  size_ = 0;
}

SharedBuffer AllocSharedBuffer(std::size_t size) {
  SharedBuffer b;
  // INVALID_HANDLE_VALUE gives a mapping backed by the paging file. The size goes in the low 32
  // bits, and the zero length in MapViewOfFile maps all of it.
  b.mapping_.Reset(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                      static_cast<DWORD>(size), nullptr));
  if (!b.mapping_) return b;
  b.view_.Reset(MapViewOfFile(b.mapping_.Get(), FILE_MAP_ALL_ACCESS, 0, 0, 0));
  if (!b.view_) b.Free();
  else b.size_ = size;
  return b;
}

// --- Tooltip reading ------------------------------------------------------------

std::string GetWindowClassName(HWND window) {
  wchar_t buf[129];
  const int n = GetClassNameW(window, buf, 129);
  if (n <= 0) return "No class";
  return Narrow1252(std::wstring_view(buf, static_cast<std::size_t>(std::min(n, 128))));
}

bool ToolRecordLayoutOf(uint32_t processId, ToolRecordLayout& layout) {
  if (sizeof(void*) == 4) {  // a 32-bit reader reads 32-bit clients only
    layout = ToolRecordLayout::Client32;
    return true;
  }
  // IsWow64Process reports true for a 32-bit process on a 64-bit system, and such a process
  // exchanges the 32-bit record.
  UniqueProcess p(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
  BOOL wow64 = FALSE;
  if (!p || !IsWow64Process(p.Get(), &wow64)) return false;
  layout = wow64 ? ToolRecordLayout::Client32 : ToolRecordLayout::Client64;
  return true;
}

void ReadToolTips(std::vector<TooltipInfo>& list, WindowHandle owner, bool allOfProcess,
                  ToolTipReaderState& state, const ToolTipPlatform& platform) {
  // The list is cleared first, so every early return yields an empty reading.
  list.clear();
  // The owner's process id is looked up only when the owner changes. A null owner or a failed
  // lookup stores 0, and a 0 id keeps every reading for that owner empty until the owner changes.
  if (owner != state.Owner) {
    DWORD pid = 0;
    if (!owner || !GetWindowThreadProcessId(ToHwnd(owner), &pid)) pid = 0;
    state.Owner = owner;
    state.OwnerProcessId = pid;
  }
  if (state.OwnerProcessId == 0) return;
  EnumContext ctx{&list, owner, allOfProcess, state.OwnerProcessId,
                  platform.isWindowsNT ? platform.isWindowsNT() : IsWindowsNT()};
  EnumWindows(EnumToolTipWindowsProc, reinterpret_cast<LPARAM>(&ctx));
}

}  // namespace ts
