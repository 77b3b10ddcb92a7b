// tablesim: a simulated poker-room client. It builds the windows of a profile
// (profiles.cpp), paints them, and then takes commands from the tests through
// WM_COPYDATA sent to its hidden control window (class "TablesimControl").
// Each command message returns a number: a window handle for "hwnd", 1 for
// success, 0 for failure (the reason goes to the --log file).
//
//   tablesim.exe [--profile KEY] [--script FILE] [--log FILE]
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/handles_win.h"
#include "platform/paint_probes_win.h"
#include "reading/cards/card_reading.h"
#include "reading/windows/client_rules.h"
#include "reading/core/rooms.h"
#include "reading/glyphs/simfonts.h"
#include "reading/glyphs/simfonts_win.h"
#include "tools/tablesim/card_paint_win.h"
#include "tools/tablesim/card_styles.h"
#include "tools/tablesim/sim_layout.h"
#include "tools/tablesim/profiles.h"
#include "tools/tablesim/script.h"
#include "tools/tablesim/seat_marks.h"

namespace ts::sim {
namespace {

constexpr char kControlClass[] = "TablesimControl";
constexpr UINT kHangMessage = WM_APP + 1;

// What a window shows, in paint order: keyed so that a later command with
// the same key replaces the earlier drawing.
struct PaintOp {
  enum Kind { Fill, Pixel, Text, Card, Button, StyledCard, Columns } kind = Fill;
  int x = 0, y = 0, w = 0, h = 0;
  COLORREF color = 0;
  std::string text;
  char rank = 0, suit = 0;
  bool background = false;  // text over the font's background box
  // StyledCard: the room's card style, how the card shows and its suit.
  const CardStyle* style = nullptr;
  CardLook look = CardLook::FaceUp;
  int suitIndex = 0;
};

struct SimWindow {
  HWND Hwnd() const { return window.Get(); }
  bool hasFelt = false;
  COLORREF felt = RGB(30, 110, 50);
  int maxW = 0, maxH = 0;
  int16_t room = 0;  // whose fonts the window paints with (0: the general ones)
  std::vector<std::pair<std::string, PaintOp>> ops;
  std::map<std::string, POINT> anchors;
  // seats= (with mode=): the table layout of the room's line in the layout
  // file; deal and board then paint where the readers read.
  int16_t seats = 0;
  int16_t mode = 1;
  TableLayout layout;
  // The window as it was before its first repaint in the tests' current
  // batch of commands (empty for a window the batch made).
  std::optional<PixelFrame> beforeBatch;
  // Last, so that the window goes before what it paints with.
  UniqueWindow window;
};

// What the simulated client keeps while it runs: main owns the one instance
// and hands it to the commands; the control window holds it for the tests'
// commands. Each window of ours holds its SimWindow in its user data.
struct Simulator {
  std::map<std::string, std::unique_ptr<SimWindow>> windows;  // by name
  std::set<std::string> ownClasses;  // the client's classes registered so far
  int toolId = 1;                    // the next tooltip tool's id
  // What the last batch of the tests' commands painted (paint_probes.h).
  PaintProbeSet probes;

  Simulator() = default;
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;
  // The windows go with the process. Destroying them here, after the message
  // loop, stalled every close under Wine for seconds (a test that starts a
  // few dozen clients took four times as long), while the driver that closed
  // us waits for this process to end.
  ~Simulator() {
    for (auto& [name, sw] : windows) (void)sw->window.Release();
  }
};

// The log is standard error, which main points at the --log file.
void Log(const std::string& msg) {
  std::fprintf(stderr, "%s\n", msg.c_str());
  std::fflush(stderr);
}

SimWindow* Find(Simulator& sim, const std::string& name) {
  auto it = sim.windows.find(name);
  return it == sim.windows.end() ? nullptr : it->second.get();
}

COLORREF SuitColor(char suit) {
  switch (suit) {
    case 'H':
    case 'D': return RGB(220, 0, 0);
    default: return RGB(0, 0, 0);
  }
}

// The fonts the glyph templates are made from (reading/glyphs/simfonts.h), so that
// what the simulated client paints is read back end to end.
HFONT FontOf(const SimFont& f) {
  static std::map<const SimFont*, UniqueFont> cache;
  UniqueFont& h = cache[&f];
  if (!h)
    h.Reset(CreateFontA(-f.PixelHeight, 0, 0, 0, f.Weight, 0, 0, 0, ANSI_CHARSET, 0, 0,
                        NONANTIALIASED_QUALITY, 0, f.Face));
  return h.Get();
}

void FillBox(HDC dc, int x, int y, int w, int h, COLORREF color);

// One TextOut of the whole text; with a background, over a box of the font's
// background colour that the text fills.
void DrawText(HDC dc, int x, int y, const std::string& text, const SimFont& font, COLORREF ink,
              bool background) {
  HGDIOBJ old = SelectObject(dc, FontOf(font));
  if (background) {
    SIZE ext{};
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &ext);
    FillBox(dc, x - 2, y - 1, ext.cx + 4, ext.cy + 2, font.Background);
  }
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ink);
  TextOutA(dc, x, y, text.data(), static_cast<int>(text.size()));
  SelectObject(dc, old);
}

void FillBox(HDC dc, int x, int y, int w, int h, COLORREF color) {
  RECT r{x, y, x + w, y + h};
  UniqueBrush b(CreateSolidBrush(color));
  FillRect(dc, &r, b.Get());
}

// Glyphs given by their columns' ink counts: op.text holds one glyph after
// another, separated by ",", each a digit per column (a run of that many ink
// pixels down from op.y); each glyph's first column lies op.w columns right of
// the previous glyph's last. For amount fonts the simulator does not have.
void PaintColumns(HDC dc, const PaintOp& op) {
  int x = op.x, last = op.x - op.w;
  bool fresh = true;
  for (char ch : op.text) {
    if (ch == ',') {
      fresh = true;
      continue;
    }
    if (fresh) x = last + op.w, fresh = false;
    const int n = ch >= '0' && ch <= '9' ? ch - '0' : 0;
    if (n > 0) FillBox(dc, x, op.y, 1, n, op.color);
    last = x++;
  }
}

// A card: white face with the rank in the suit's colour and a suit block, or
// a blue back for "XX".
void DrawCard(HDC dc, const PaintOp& op, int16_t room) {
  if (op.rank == 'X') {
    FillBox(dc, op.x, op.y, op.w, op.h, RGB(40, 60, 160));
    return;
  }
  FillBox(dc, op.x, op.y, op.w, op.h, RGB(255, 255, 255));
  const std::string rank = op.rank == 'T' ? "10" : std::string(1, op.rank);
  DrawText(dc, op.x + 3, op.y + 2, rank, SimRankFont(room), SuitColor(op.suit), false);
  FillBox(dc, op.x + 4, op.y + op.h - 14, 10, 10, SuitColor(op.suit));
}

void Paint(SimWindow& sw, HDC dc) {
  RECT rc;
  GetClientRect(sw.Hwnd(), &rc);
  if (sw.hasFelt) FillBox(dc, 0, 0, rc.right, rc.bottom, sw.felt);
  for (const auto& [key, op] : sw.ops) {
    switch (op.kind) {
      case PaintOp::Fill: FillBox(dc, op.x, op.y, op.w, op.h, op.color); break;
      case PaintOp::Columns: PaintColumns(dc, op); break;
      case PaintOp::Pixel: SetPixelV(dc, op.x, op.y, op.color); break;
      case PaintOp::Text:
        DrawText(dc, op.x, op.y, op.text, SimAmountFont(sw.room), op.color, op.background);
        break;
      case PaintOp::Card: DrawCard(dc, op, sw.room); break;
      case PaintOp::StyledCard:
        if (!PaintStyledCard(dc, *op.style, op.x, op.y, op.rank, op.suitIndex, op.look, sw.room))
          Log("the rank " + std::string(1, op.rank) + " does not fit the rank rectangle of " +
              std::string(op.style->name));
        break;
      case PaintOp::Button: {
        UniqueBrush b(CreateSolidBrush(op.color));
        SelectGuard brush(dc, b.Get());
        SelectGuard pen(dc, GetStockObject(NULL_PEN));
        Ellipse(dc, op.x - op.w, op.y - op.w, op.x + op.w + 1, op.y + op.w + 1);
        break;
      }
    }
  }
}

// Handles what every simulated window does alike; false when the message is
// left to the default handling.
bool CommonMessage(HWND h, UINT msg, WPARAM, LPARAM lp, LRESULT& result) {
  auto* held = reinterpret_cast<SimWindow*>(GetWindowLongPtrA(h, GWLP_USERDATA));
  if (!held) return false;
  SimWindow& sw = *held;
  switch (msg) {
    case WM_PAINT: {
      PaintDC paint(h);
      Paint(sw, paint.Get());
      GdiFlush();  // in the window's surface before the batch's probes are taken
      result = 0;
      return true;
    }
    case WM_ERASEBKGND:
      if (!sw.hasFelt) return false;
      result = 1;
      return true;
    case WM_GETMINMAXINFO:
      if (sw.maxW > 0 && sw.maxH > 0) {
        auto* mm = reinterpret_cast<MINMAXINFO*>(lp);
        mm->ptMaxSize = {sw.maxW, sw.maxH};
        mm->ptMaxTrackSize = {sw.maxW, sw.maxH};
        result = 0;
        return true;
      }
      return false;
    case WM_CLOSE:
      // The simulated client ends only on the tests' "close".
      result = 0;
      return true;
    default: return false;
  }
}

LRESULT CALLBACK SimWndProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  LRESULT r;
  if (CommonMessage(h, msg, wp, lp, r)) return r;
  return DefWindowProcA(h, msg, wp, lp);
}

INT_PTR CALLBACK SimDlgProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  LRESULT r;
  if (msg == WM_INITDIALOG) return FALSE;
  if (!CommonMessage(h, msg, wp, lp, r)) return FALSE;
  SetWindowLongPtrA(h, DWLP_MSGRESULT, r);
  return TRUE;
}

// Classes the system (or a loaded control library) provides.
bool IsSystemClass(const Simulator& sim, const std::string& cls) {
  if (sim.ownClasses.count(cls)) return false;
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  return GetClassInfoExA(nullptr, cls.c_str(), &wc) != 0;
}

// The client's own window classes are registered under their exact names.
bool EnsureClass(Simulator& sim, const std::string& cls) {
  if (sim.ownClasses.count(cls)) return true;
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = SimWndProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = cls.c_str();
  if (!RegisterClassExA(&wc)) return false;
  sim.ownClasses.insert(cls);
  return true;
}

HWND CreateDialogWindow(HWND parent, DWORD style) {
  // An empty in-memory dialog template: the window is a real "#32770".
  struct alignas(4) {
    DLGTEMPLATE t;
    WORD menu, cls, title;
  } tpl{};
  tpl.t.style = style;
  return CreateDialogIndirectParamA(GetModuleHandleA(nullptr), &tpl.t, parent, SimDlgProc, 0);
}

bool Fail(const Command& c, const std::string& why) {
  Log("line " + std::to_string(c.line) + ": " + c.verb + ": " + why);
  return false;
}

bool Int(const Command& c, size_t i, int& v) {
  return i < c.args.size() && ParseInt(c.args[i], v);
}

LRESULT MakeWindow(Simulator& sim, const Command& c) {
  const std::string& name = c.args[0];
  if (Find(sim, name)) return Fail(c, "window " + name + " exists");
  SimWindow* parent = c.Has("parent") ? Find(sim, c.Opt("parent")) : nullptr;
  if (c.Has("parent") && !parent) return Fail(c, "no parent " + c.Opt("parent"));
  SimWindow* owner = c.Has("owner") ? Find(sim, c.Opt("owner")) : nullptr;
  const bool dialog = c.Has("dialog");
  const std::string cls = c.Opt("class", dialog ? "#32770" : "TablesimWindow");
  const int x = c.IntOpt("x", 0), y = c.IntOpt("y", 0);
  int w = c.IntOpt("w", 200), h = c.IntOpt("h", 100);

  DWORD style = parent ? WS_CHILD | WS_CLIPSIBLINGS
                       : (c.Has("popup") ? WS_POPUP : WS_OVERLAPPEDWINDOW);
  if (!c.Has("hidden")) style |= WS_VISIBLE;
  if (c.Has("disabled")) style |= WS_DISABLED;
  DWORD exStyle = c.Has("topmost") ? WS_EX_TOPMOST : 0;
  if (c.Has("client") && !parent) {
    RECT r{0, 0, w, h};
    AdjustWindowRectEx(&r, style, FALSE, exStyle);
    w = r.right - r.left, h = r.bottom - r.top;
  }
  HWND parentHwnd = parent ? parent->Hwnd() : owner ? owner->Hwnd() : nullptr;
  HWND hwnd = nullptr;
  if (dialog) {
    hwnd = CreateDialogWindow(parentHwnd, style & ~WS_VISIBLE);
    if (hwnd) {
      if (exStyle) SetWindowLongPtrA(hwnd, GWL_EXSTYLE, exStyle);
      SetWindowTextA(hwnd, c.Opt("title").c_str());
      SetWindowPos(hwnd, exStyle ? HWND_TOPMOST : nullptr, x, y, w, h,
                   SWP_NOACTIVATE | (exStyle ? 0 : SWP_NOZORDER));
      if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOWNA);
    }
  } else {
    if (!IsSystemClass(sim, cls) && !EnsureClass(sim, cls)) return Fail(c, "cannot register " + cls);
    hwnd = CreateWindowExA(exStyle, cls.c_str(), c.Opt("title").c_str(), style, x, y, w, h,
                           parentHwnd, parent ? reinterpret_cast<HMENU>(sim.windows.size() + 100) : nullptr,
                           GetModuleHandleA(nullptr), nullptr);
  }
  if (!hwnd) {
    return Fail(c, "cannot create " + name + " of class " + cls + " (error " + std::to_string(GetLastError()) + ")");
  }
  auto sw = std::make_unique<SimWindow>();
  sw->window.Reset(hwnd);
  unsigned felt;
  if (c.Has("felt") && ParseColor(c.Opt("felt"), felt)) sw->hasFelt = true, sw->felt = felt;
  sw->maxW = c.IntOpt("maxw", 0);
  sw->maxH = c.IntOpt("maxh", 0);
  sw->room = static_cast<int16_t>(c.IntOpt("room", 0));
  if (c.Has("seats")) {
    sw->seats = static_cast<int16_t>(c.IntOpt("seats", 0));
    sw->mode = static_cast<int16_t>(c.IntOpt("mode", 1));
    RECT wr{};
    GetWindowRect(hwnd, &wr);
    std::string error;
    if (!LoadSimLayout(sw->room, sw->seats, sw->mode, wr.bottom - wr.top, sw->layout, error))
      return Fail(c, error);  // the window goes with sw
  }
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(sw.get()));
  // A window of the client's own class paints through us; system controls
  // paint themselves unless a felt is given (then they are subclassed).
  if (sw->hasFelt && IsSystemClass(sim, cls))
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SimWndProc));
  sw->beforeBatch = PixelFrame{};
  sim.windows[name] = std::move(sw);
  if (style & WS_VISIBLE) {
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd);
  }
  return true;
}

void SetOp(SimWindow& sw, const std::string& key, const PaintOp& op) {
  for (auto& [k, o] : sw.ops)
    if (k == key) {
      o = op;
      return;
    }
  sw.ops.emplace_back(key, op);
}

void ClearOp(SimWindow& sw, const std::string& key) {
  std::erase_if(sw.ops, [&](const auto& e) { return e.first == key; });
}

// Keeps the window's frame from before the batch's first change to it.
void NoteBeforeChange(SimWindow& sw) {
  if (!sw.beforeBatch) sw.beforeBatch = CaptureOwnFrame(sw.Hwnd());
}

void Repaint(SimWindow& sw) {
  NoteBeforeChange(sw);
  InvalidateRect(sw.Hwnd(), nullptr, TRUE);
  UpdateWindow(sw.Hwnd());
}

bool AnchorAt(const Command& c, SimWindow& sw, const std::string& key, POINT& p) {
  auto it = sw.anchors.find(key);
  if (it == sw.anchors.end()) return Fail(c, "no anchor " + key);
  p = it->second;
  return true;
}

bool CardAt(const Command& c, SimWindow& sw, const std::string& anchor, const std::string& key,
            const std::string& card) {
  POINT p;
  PaintOp op;
  op.kind = PaintOp::Card;
  if (!ParseSimCard(card, op.rank, op.suit)) return Fail(c, "bad card " + card);
  if (!AnchorAt(c, sw, anchor, p)) return false;
  op.x = p.x, op.y = p.y;
  op.w = c.IntOpt("cw", 36), op.h = c.IntOpt("ch", 50);
  SetOp(sw, key, op);
  return true;
}

// reg <key> <name> dword|sz <value>, under HKEY_CURRENT_USER.
LRESULT WriteRegistry(Simulator&, const Command& c) {
  UniqueKey owned;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, c.args[0].c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                      owned.Put(), nullptr) != ERROR_SUCCESS)
    return Fail(c, "cannot create key " + c.args[0]);
  const HKEY key = owned.Get();
  const std::string& type = c.args[2];
  LONG rc;
  if (type == "dword") {
    int v;
    if (!ParseInt(c.args[3], v)) return Fail(c, "bad number");
    DWORD d = static_cast<DWORD>(v);
    rc = RegSetValueExA(key, c.args[1].c_str(), 0, REG_DWORD, reinterpret_cast<BYTE*>(&d), sizeof d);
  } else if (type == "sz") {
    rc = RegSetValueExA(key, c.args[1].c_str(), 0, REG_SZ,
                        reinterpret_cast<const BYTE*>(c.args[3].c_str()),
                        static_cast<DWORD>(c.args[3].size() + 1));
  } else {
    return Fail(c, "unknown value type " + type);
  }
  owned.Reset();
  return rc == ERROR_SUCCESS || Fail(c, "cannot write " + c.args[1]);
}

// regdel <key> [<name>]: the value, or the whole key.
LRESULT DeleteRegistry(Simulator&, const Command& c) {
  if (c.args.size() > 1) {
    UniqueKey key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, c.args[0].c_str(), 0, KEY_SET_VALUE, key.Put()) != ERROR_SUCCESS)
      return true;
    RegDeleteValueA(key.Get(), c.args[1].c_str());
    return true;
  }
  RegDeleteTreeA(HKEY_CURRENT_USER, c.args[0].c_str());
  return true;
}

LRESULT MakeTooltip(Simulator& sim, const Command& c) {
  SimWindow* owner = Find(sim, c.Opt("owner"));
  if (!owner) return Fail(c, "tooltip needs owner=");
  static bool init = [] {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES};
    return InitCommonControlsEx(&icc);
  }();
  (void)init;
  HWND tip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                             owner->Hwnd(), nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!tip) return Fail(c, "cannot create tooltip");
  auto sw = std::make_unique<SimWindow>();
  sw->window.Reset(tip);
  sim.windows[c.args[0]] = std::move(sw);
  return true;
}

LRESULT AddTool(Simulator& sim, const Command& c) {
  SimWindow* tip = Find(sim, c.args[0]);
  if (!tip) return Fail(c, "no tooltip " + c.args[0]);
  HWND owner = GetWindow(tip->Hwnd(), GW_OWNER);
  int x, y, w, h;
  if (!Int(c, 1, x) || !Int(c, 2, y) || !Int(c, 3, w) || !Int(c, 4, h)) return Fail(c, "bad rect");
  TTTOOLINFOA ti{};
  ti.cbSize = sizeof ti;
  ti.uFlags = TTF_SUBCLASS;
  ti.hwnd = owner;
  ti.uId = static_cast<UINT_PTR>(sim.toolId++);
  ti.rect = {x, y, x + w, y + h};
  std::string text = c.args[5];
  // -notext: a tool that has no text at all.
  ti.lpszText = c.Has("notext") ? nullptr : text.data();
  return SendMessageA(tip->Hwnd(), TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti)) ||
         Fail(c, "cannot add tool");
}

// untool <tooltip> <index>: removes the tool at that place of the tool list
// while the client runs.
LRESULT RemoveTool(Simulator& sim, const Command& c) {
  SimWindow* tip = Find(sim, c.args[0]);
  if (!tip) return Fail(c, "no tooltip " + c.args[0]);
  int index;
  if (!Int(c, 1, index)) return Fail(c, "bad index");
  TTTOOLINFOA ti{};
  ti.cbSize = sizeof ti;
  if (!SendMessageA(tip->Hwnd(), TTM_ENUMTOOLSA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ti)))
    return Fail(c, "no tool " + c.args[1]);
  SendMessageA(tip->Hwnd(), TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
  return true;
}

// Room 69's seats: the corner of the seat's "Seat N" button relative to the
// pane (as BodogSeatButtonOffset finds it; narrowIsAbsent: a button under
// 100 wide counts as absent).
bool BodogButtonCorner(const SimWindow& sw, int16_t seat, bool narrowIsAbsent, TablePoint& out) {
  auto button = [&](int n, RECT& r) {
    HWND b = FindWindowExA(sw.Hwnd(), nullptr, "Button", SeatButtonCaption(n).c_str());
    return b && IsWindowVisible(b) && GetWindowRect(b, &r);
  };
  int16_t sitting = 0;
  for (int n = 1; n <= 10 && !sitting; ++n) {
    RECT r;
    if (button(n, r) && r.right - r.left > 200) sitting = static_cast<int16_t>(n);
  }
  RECT pane, r;
  if (!GetWindowRect(sw.Hwnd(), &pane) || !button(BodogSeatToScreenSeatFor(sw.room, seat, sw.seats, sitting), r) ||
      (narrowIsAbsent && r.right - r.left < 100))
    return false;
  out = {r.left - pane.left, r.top - pane.top};
  return true;
}

// Room 69's seats: the point beside the seat's "Seat N" button where its
// reader looks (as BodogSeatButtonOffset finds the button), in the pane.
bool BodogSeatPoint(const SimWindow& sw, int16_t seat, int16_t card, TablePoint& out) {
  TablePoint corner;
  RECT pane;
  if (!BodogButtonCorner(sw, seat, false, corner) || !GetWindowRect(sw.Hwnd(), &pane)) return false;
  const bool bottom = seat == BottomSeatIndexFor(sw.seats);
  out = BodogSeatCardPoint(corner, bottom, IsFullSizeBodogWidth(pane.right - pane.left), card);
  return true;
}

// deal N C1 C2 / board C1..C5 / fold N at a window with a layout: each card in
// the room's style where its reader reads it. "XX" is a card's back, "GR" room
// 69's greyed card and "CV" room 8's covered card. The table's marks follow:
// the board gates while a flop lies, the face-up mark of a seat dealt with
// faceup.
LRESULT DealAtLayout(const Command& c, SimWindow& sw) {
  auto place = [&](int16_t seat, int16_t card, const std::string& text, const std::string& key) {
    PaintOp op;
    op.kind = PaintOp::StyledCard;
    op.style = CardStyleForRoom(sw.room, seat, card);
    if (!op.style) return Fail(c, "room " + std::to_string(sw.room) + " has no card style");
    char suit = 0;
    if (text == "GR") op.look = CardLook::Greyed;
    else if (text == "CV") op.look = CardLook::Covered;
    else if (!ParseSimCard(text, op.rank, suit)) return Fail(c, "bad card " + text);
    else if (op.rank == 'X') op.look = CardLook::Back;
    op.suitIndex = suit == 'S' ? 0 : suit == 'D' ? 1 : suit == 'C' ? 2 : 3;
    TablePoint at;
    if (sw.room == kRoomBodogPoker && seat >= 1) {
      if (!BodogSeatPoint(sw, seat, card, at)) return Fail(c, "no seat button for seat " + std::to_string(seat));
    } else {
      at = CardSurfacePoint(sw.room, sw.seats, sw.mode, sw.layout, seat, card);
    }
    op.x = at.X, op.y = at.Y;
    SetOp(sw, key, op);
    return true;
  };
  auto mark = [&](const std::string& key, TablePoint p, Colour colour) {
    PaintOp op;
    op.kind = PaintOp::Pixel;
    const TablePoint at = SurfacePoint(sw.room, sw.mode, p);
    op.x = at.X, op.y = at.Y, op.color = colour;
    SetOp(sw, key, op);
  };
  int seat = 0;
  if (c.verb != "board" && (!Int(c, 1, seat) || seat < 1 || seat > 10)) return Fail(c, "bad seat");
  const std::string prefix = "seat" + std::to_string(seat);
  if (c.verb == "fold") {
    ClearOp(sw, prefix + ".card1");
    ClearOp(sw, prefix + ".card2");
    ClearOp(sw, prefix + ".faceup");
  } else if (c.verb == "deal") {
    if (c.args.size() < 4) return Fail(c, "deal needs two cards");
    if (!place(static_cast<int16_t>(seat), 1, c.args[2], prefix + ".card1") ||
        !place(static_cast<int16_t>(seat), 2, c.args[3], prefix + ".card2"))
      return 0;
    ClearOp(sw, prefix + ".faceup");
    for (const auto& [p, colour] : TableMarks(sw.room, sw.layout, 0, c.Has("faceup") ? static_cast<int16_t>(seat) : 0))
      mark(prefix + ".faceup", p, colour);
  } else {
    int cards = 0;
    for (int i = 1; i <= 5; ++i) ClearOp(sw, "board." + std::to_string(i));
    for (int i = 1; i <= 5; ++i) ClearOp(sw, "board.gate" + std::to_string(i));
    for (size_t i = 1; i < c.args.size() && i <= 5; ++i, ++cards)
      if (!place(0, static_cast<int16_t>(i), c.args[i], "board." + std::to_string(i))) return 0;
    int n = 0;
    for (const auto& [p, colour] : TableMarks(sw.room, sw.layout, cards, 0))
      mark("board.gate" + std::to_string(++n), p, colour);
  }
  Repaint(sw);
  return 1;
}

// seat N holds|empty|shows / dealer N / call TEXT at a window with a layout:
// exactly the pixels the room's reader tests (seat_marks.h). "seat N empty"
// takes the seat's marks away; "dealer N" takes the button from every other
// seat; "call" with an empty text takes the amount away. Options: view= (room
// 10's view style), tall (the Carbon client's 573-pixel table), dollar (room
// 11's dollar amounts).
LRESULT SeatAtLayout(const Command& c, SimWindow& sw) {
  SeatScene scene;
  scene.RoomId = sw.room;
  scene.SeatCount = sw.seats;
  scene.LayoutMode = sw.mode;
  scene.CarbonHeight573 = c.Has("tall");
  scene.FullTiltViewStyle = static_cast<int16_t>(c.IntOpt("view", 0));
  RECT pane{};
  GetWindowRect(sw.Hwnd(), &pane);
  scene.BodogFullSize = IsFullSizeBodogWidth(pane.right - pane.left);
  if (sw.room == kRoomBodogPoker)
    for (int16_t s = 1; s <= sw.seats; ++s) BodogButtonCorner(sw, s, true, scene.BodogButtons[s]);
  auto clear = [&](const std::string& prefix) {
    std::erase_if(sw.ops, [&](const auto& e) { return e.first.rfind(prefix, 0) == 0; });
  };
  auto add = [&](const std::string& prefix, const Marks& marks, bool reading) {
    int n = 0;
    for (const auto& [p, colour] : marks) {
      PaintOp op;
      op.kind = PaintOp::Pixel;
      const TablePoint at = reading ? SurfacePoint(sw.room, sw.mode, p) : p;
      op.x = at.X, op.y = at.Y, op.color = colour;
      SetOp(sw, prefix + std::to_string(++n), op);
    }
  };
  if (c.verb == "call") {
    clear("call.");
    const std::string text = c.args.size() > 1 ? c.args[1] : "";
    if (!text.empty()) {
      CallMarks marks;
      if (!CallBandMarks(sw.room, false, scene.CarbonHeight573, c.Has("dollar"), marks))
        return Fail(c, "room " + std::to_string(sw.room) + " has no band row");
      PaintOp op;
      op.kind = PaintOp::Text;
      op.x = marks.Text.left, op.y = marks.Text.top, op.text = text;
      op.color = RGB(255, 255, 255);
      SetOp(sw, "call.text", op);
      // The row itself shows felt but for the two runs, whatever the text's
      // glyphs reach.
      const TablePoint first = marks.Ink.front().first;
      PaintOp row;
      row.kind = PaintOp::Fill;
      row.x = first.X - 16, row.y = first.Y, row.w = 100, row.h = 1, row.color = sw.felt;
      SetOp(sw, "call.row", row);
      add("call.ink", marks.Ink, false);
    }
    Repaint(sw);
    return 1;
  }
  int seat = 0;
  if (!Int(c, 1, seat) || seat < 1 || seat > sw.seats) return Fail(c, "bad seat");
  const std::string prefix = "seat" + std::to_string(seat);
  if (c.verb == "dealer") {
    clear("dealer.");
    add("dealer." + std::to_string(seat) + ".", DealerMarks(scene, sw.layout, static_cast<int16_t>(seat)), true);
  } else {
    const std::string what = c.args.size() > 2 ? c.args[2] : "";
    if (what == "holds") {
      clear(prefix + ".holds.");
      const Marks marks = SeatHoldsMarks(scene, sw.layout, static_cast<int16_t>(seat));
      if (marks.empty()) return Fail(c, "room " + std::to_string(sw.room) + " has no seat rule");
      add(prefix + ".holds.", marks, true);
    } else if (what == "empty") {
      clear(prefix + ".holds.");
      clear(prefix + ".shows.");
    } else if (what == "shows") {
      clear(prefix + ".shows.");
      add(prefix + ".shows.", SeatShowsMarks(scene, static_cast<int16_t>(seat)), true);
    } else {
      return Fail(c, "holds, empty or shows");
    }
  }
  Repaint(sw);
  return 1;
}

// ---------------------------------------------------------------- the verbs
// One function per verb; the result is what the control message returns.

LRESULT CloseClient(Simulator&, const Command&) {
  PostQuitMessage(0);
  return 1;
}

// hang <ms>: posted, so that the test's message returns first and then finds
// the client not answering; the test may end it sooner (SimClient::EndHang).
LRESULT HangClient(Simulator& sim, const Command& c) {
  int ms;
  if (!Int(c, 0, ms)) return Fail(c, "bad time");
  if (sim.windows.empty()) return Fail(c, "no window to hang in");
  PostMessageA(sim.windows.begin()->second->Hwnd(), kHangMessage, static_cast<WPARAM>(ms), 0);
  return 1;
}

LRESULT HandleOf(Simulator&, SimWindow& sw, const Command&) { return reinterpret_cast<LRESULT>(sw.Hwnd()); }

LRESULT DestroySimWindow(Simulator& sim, SimWindow&, const Command& c) {
  sim.windows.erase(c.args[0]);
  // Children and owned windows went with it: their names are forgotten, their
  // handles no longer ours to give back.
  std::erase_if(sim.windows, [](auto& e) {
    if (IsWindow(e.second->Hwnd())) return false;
    (void)e.second->window.Release();
    return true;
  });
  return 1;
}

LRESULT SetTitle(Simulator&, SimWindow& sw, const Command& c) {
  return SetWindowTextA(sw.Hwnd(), c.args[1].c_str()) ? 1 : Fail(c, "cannot set title");
}

LRESULT ShowSimWindow(Simulator&, SimWindow& sw, const Command&) {
  NoteBeforeChange(sw);
  ShowWindow(sw.Hwnd(), SW_SHOWNA);
  UpdateWindow(sw.Hwnd());
  return 1;
}

// hide, minimize, restore, maximize: one ShowWindow each.
template <int kShow>
LRESULT ShowAs(Simulator&, SimWindow& sw, const Command&) {
  ShowWindow(sw.Hwnd(), kShow);
  return 1;
}

template <BOOL kEnabled>
LRESULT Enable(Simulator&, SimWindow& sw, const Command&) {
  EnableWindow(sw.Hwnd(), kEnabled);
  return 1;
}

LRESULT RaiseSimWindow(Simulator&, SimWindow& sw, const Command&) {
  SetWindowPos(sw.Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return 1;
}

// move <window> <x> <y> [<w> <h>]
LRESULT MoveSimWindow(Simulator&, SimWindow& sw, const Command& c) {
  int x, y, w, h;
  if (!Int(c, 1, x) || !Int(c, 2, y)) return Fail(c, "bad position");
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  if (!Int(c, 3, w) || !Int(c, 4, h)) flags |= SWP_NOSIZE, w = h = 0;
  SetWindowPos(sw.Hwnd(), nullptr, x, y, w, h, flags);
  return 1;
}

LRESULT SetFelt(Simulator&, SimWindow& sw, const Command& c) {
  unsigned color;
  if (!ParseColor(c.args[1], color)) return Fail(c, "bad colour");
  sw.hasFelt = true, sw.felt = color;
  Repaint(sw);
  return 1;
}

// anchor <window> <name> <x> <y>
LRESULT SetAnchor(Simulator&, SimWindow& sw, const Command& c) {
  int x, y;
  if (!Int(c, 2, x) || !Int(c, 3, y)) return Fail(c, "bad point");
  sw.anchors[c.args[1]] = POINT{x, y};
  return 1;
}

// The drawing under its name taken away, then the window repainted.
LRESULT Undraw(SimWindow& sw, const std::string& key) {
  ClearOp(sw, key);
  Repaint(sw);
  return 1;
}

LRESULT ClearDrawing(Simulator&, SimWindow& sw, const Command& c) { return Undraw(sw, c.args[1]); }

LRESULT ClearAll(Simulator&, SimWindow& sw, const Command&) {
  sw.ops.clear();
  Repaint(sw);
  return 1;
}

// The drawing under its name, then the window repainted.
LRESULT Draw(SimWindow& sw, const std::string& key, const PaintOp& op) {
  SetOp(sw, key, op);
  Repaint(sw);
  return 1;
}

// fill <window> <name> <x> <y> <w> <h> <colour> / pixel <window> <name> <x>
// <y> <colour> / text <window> <name> <x> <y> <colour> <text> [-bg]
LRESULT DrawShape(Simulator&, SimWindow& sw, const Command& c) {
  const std::string& v = c.verb;
  const bool fill = v == "fill";
  PaintOp op;
  unsigned color;
  if (!Int(c, 2, op.x) || !Int(c, 3, op.y)) return Fail(c, "bad point");
  if (fill && (!Int(c, 4, op.w) || !Int(c, 5, op.h))) return Fail(c, "bad size");
  if (!ParseColor(c.args[fill ? 6 : 4], color)) return Fail(c, "bad colour");
  op.color = color;
  op.kind = fill ? PaintOp::Fill : v == "pixel" ? PaintOp::Pixel : PaintOp::Text;
  if (v == "text") op.text = c.args[5], op.background = c.Has("bg");
  return Draw(sw, c.args[1], op);
}

// columns <window> <name> <x> <y> <colour> <glyphs> [gap=2]: glyphs from their
// columns' ink counts ("68286,228811"); see PaintColumns.
LRESULT DrawColumns(Simulator&, SimWindow& sw, const Command& c) {
  PaintOp op;
  unsigned color;
  if (!Int(c, 2, op.x) || !Int(c, 3, op.y)) return Fail(c, "bad point");
  if (!ParseColor(c.args[4], color)) return Fail(c, "bad colour");
  if (c.args[5].find_first_not_of("0123456789,") != std::string::npos) return Fail(c, "bad columns");
  op.kind = PaintOp::Columns;
  op.color = color, op.text = c.args[5], op.w = c.IntOpt("gap", 2);
  return Draw(sw, c.args[1], op);
}

// card <window> <name> <x> <y> <card> [cw= ch=]
LRESULT DrawPlainCard(Simulator&, SimWindow& sw, const Command& c) {
  PaintOp op;
  if (!Int(c, 2, op.x) || !Int(c, 3, op.y)) return Fail(c, "bad point");
  if (!ParseSimCard(c.args[4], op.rank, op.suit)) return Fail(c, "bad card");
  op.kind = PaintOp::Card;
  op.w = c.IntOpt("cw", 36), op.h = c.IntOpt("ch", 50);
  return Draw(sw, c.args[1], op);
}

// The table-level verbs work over the room's layout when the window has one
// (seats=), otherwise over the profile's anchors: seatN.card1/2,
// seatN.button, seatN.bet, board.1..5, pot.

LRESULT DealCards(Simulator&, SimWindow& sw, const Command& c) {
  if (sw.seats > 0) return DealAtLayout(c, sw);
  const std::string s = "seat" + c.args[1];
  if (!CardAt(c, sw, s + ".card1", s + ".card1", c.args[2]) || !CardAt(c, sw, s + ".card2", s + ".card2", c.args[3]))
    return 0;
  Repaint(sw);
  return 1;
}

LRESULT FoldCards(Simulator&, SimWindow& sw, const Command& c) {
  if (sw.seats > 0) return DealAtLayout(c, sw);
  const std::string s = "seat" + c.args[1];
  ClearOp(sw, s + ".card1");
  ClearOp(sw, s + ".card2");
  Repaint(sw);
  return 1;
}

LRESULT DealBoard(Simulator&, SimWindow& sw, const Command& c) {
  if (sw.seats > 0) return DealAtLayout(c, sw);
  for (int i = 1; i <= 5; ++i) ClearOp(sw, "board." + std::to_string(i));
  for (size_t i = 1; i < c.args.size() && i <= 5; ++i) {
    const std::string k = "board." + std::to_string(i);
    if (!CardAt(c, sw, k, k, c.args[i])) return 0;
  }
  Repaint(sw);
  return 1;
}

// dealer <window> <seat> [r=8] [color=]
LRESULT PlaceDealer(Simulator&, SimWindow& sw, const Command& c) {
  if (sw.seats > 0) return SeatAtLayout(c, sw);
  for (int i = 1; i <= 10; ++i) ClearOp(sw, "seat" + std::to_string(i) + ".button");
  const std::string k = "seat" + c.args[1] + ".button";
  POINT p;
  if (!AnchorAt(c, sw, k, p)) return 0;
  PaintOp op;
  op.kind = PaintOp::Button;
  op.x = p.x, op.y = p.y, op.w = c.IntOpt("r", 8);
  op.color = RGB(255, 255, 255);
  unsigned color;
  if (c.Has("color") && ParseColor(c.Opt("color"), color)) op.color = color;
  return Draw(sw, k, op);
}

// seat and call exist only over a layout.
LRESULT SeatOrCall(Simulator&, SimWindow& sw, const Command& c) {
  if (sw.seats > 0) return SeatAtLayout(c, sw);
  return Fail(c, "not handled");
}

// pot <window> <text> / bet <window> <seat> <text> [color=]: an empty text
// takes the amount away.
LRESULT DrawAmount(Simulator&, SimWindow& sw, const Command& c) {
  const bool pot = c.verb == "pot";
  const std::string k = pot ? "pot" : "seat" + c.args[1] + ".bet";
  const std::string& text = c.args[pot ? 1 : 2];
  if (text.empty()) return Undraw(sw, k);
  POINT p;
  if (!AnchorAt(c, sw, k, p)) return 0;
  PaintOp op;
  op.kind = PaintOp::Text;
  op.x = p.x, op.y = p.y, op.text = text;
  op.color = SimAmountFont(sw.room).Ink;
  op.background = true;
  unsigned color;
  if (c.Has("color") && ParseColor(c.Opt("color"), color)) op.color = color;
  return Draw(sw, k, op);
}

using ClientVerb = LRESULT (*)(Simulator&, const Command&);
using WindowVerb = LRESULT (*)(Simulator&, SimWindow&, const Command&);

// A verb works on the client as a whole or on the window named by its first
// word.
struct VerbHandler {
  std::string_view verb;
  ClientVerb onClient;
  WindowVerb onWindow;
};

constexpr VerbHandler kVerbHandlers[] = {
    {"window", MakeWindow, nullptr},
    {"reg", WriteRegistry, nullptr},
    {"regdel", DeleteRegistry, nullptr},
    {"tooltip", MakeTooltip, nullptr},
    {"tool", AddTool, nullptr},
    {"untool", RemoveTool, nullptr},
    {"close", CloseClient, nullptr},
    {"hang", HangClient, nullptr},
    {"hwnd", nullptr, HandleOf},
    {"destroy", nullptr, DestroySimWindow},
    {"title", nullptr, SetTitle},
    {"show", nullptr, ShowSimWindow},
    {"hide", nullptr, ShowAs<SW_HIDE>},
    {"enable", nullptr, Enable<TRUE>},
    {"disable", nullptr, Enable<FALSE>},
    {"minimize", nullptr, ShowAs<SW_SHOWMINNOACTIVE>},
    {"restore", nullptr, ShowAs<SW_SHOWNOACTIVATE>},
    {"maximize", nullptr, ShowAs<SW_MAXIMIZE>},
    {"raise", nullptr, RaiseSimWindow},
    {"move", nullptr, MoveSimWindow},
    {"felt", nullptr, SetFelt},
    {"anchor", nullptr, SetAnchor},
    {"clear", nullptr, ClearDrawing},
    {"clearall", nullptr, ClearAll},
    {"fill", nullptr, DrawShape},
    {"pixel", nullptr, DrawShape},
    {"text", nullptr, DrawShape},
    {"columns", nullptr, DrawColumns},
    {"card", nullptr, DrawPlainCard},
    {"deal", nullptr, DealCards},
    {"fold", nullptr, FoldCards},
    {"board", nullptr, DealBoard},
    {"dealer", nullptr, PlaceDealer},
    {"seat", nullptr, SeatOrCall},
    {"call", nullptr, SeatOrCall},
    {"pot", nullptr, DrawAmount},
    {"bet", nullptr, DrawAmount},
};

// Runs one command; the result is what the control message returns.
LRESULT Run(Simulator& sim, const Command& c) {
  for (const VerbHandler& h : kVerbHandlers) {
    if (c.verb != h.verb) continue;
    if (h.onClient) return h.onClient(sim, c);
    SimWindow* sw = Find(sim, c.args[0]);
    if (!sw) return Fail(c, "no window " + c.args[0]);
    return h.onWindow(sim, *sw, c);
  }
  return Fail(c, "not handled");
}

LRESULT RunScript(Simulator& sim, std::string_view text) {
  std::vector<Command> cmds;
  std::string error;
  if (!ParseScript(text, cmds, error)) {
    Log(error);
    return 0;
  }
  LRESULT last = 1;
  for (const Command& c : cmds) {
    last = Run(sim, c);
    if (!last) return 0;
  }
  return last;
}

// A batch of the tests' commands; before it returns, the probes of what it
// painted are in sim.probes, for the test side to wait on. "probes" answers
// where they are kept (fixed for the client's life).
LRESULT RunBatch(Simulator& sim, std::string_view text) {
  if (text == "probes") return reinterpret_cast<LRESULT>(&sim.probes);
  for (auto& [name, sw] : sim.windows) sw->beforeBatch.reset();
  const LRESULT result = RunScript(sim, text);
  sim.probes.Count = 0;
  for (auto& [name, sw] : sim.windows) {
    if (sw->beforeBatch) AddWindowProbes(sw->Hwnd(), *sw->beforeBatch, sim.probes);
    sw->beforeBatch.reset();
  }
  return result;
}

LRESULT CALLBACK ControlProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_COPYDATA) {
    const auto* cd = reinterpret_cast<const COPYDATASTRUCT*>(lp);
    std::string text(static_cast<const char*>(cd->lpData), cd->cbData);
    auto* sim = reinterpret_cast<Simulator*>(GetWindowLongPtrA(h, GWLP_USERDATA));
    return sim ? RunBatch(*sim, text) : 0;
  }
  if (msg == WM_CLOSE) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(h, msg, wp, lp);
}

std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// A "hang" command's hang: the client answers nothing for `ms`, or until the
// test ends the hang through `end`, and says so through `hanging` meanwhile.
void Hang(DWORD ms, HANDLE hanging, HANDLE end) {
  ResetEvent(end);
  SetEvent(hanging);
  WaitForSingleObject(end, ms);
  ResetEvent(hanging);
}

}  // namespace
}  // namespace ts::sim

int main(int argc, char** argv) {
  using namespace ts::sim;
  std::string profile, scriptFile, logPath;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--profile") profile = argv[i + 1];
    if (a == "--script") scriptFile = argv[i + 1];
    if (a == "--log") logPath = argv[i + 1];
  }
  // Without a log, what the client would log goes nowhere.
  if (!std::freopen(logPath.empty() ? "NUL" : logPath.c_str(), "a", stderr)) return 5;
  Simulator sim;
  LoadLibraryA("riched32.dll");  // registers "RICHEDIT"
  // The template fonts, so that GDI paints with them and not a substitute:
  // a table painted in another font would not read as the client's.
  if (!ts::AddSimFontFiles()) {
    Log("the simulated-client fonts are not all available (another font would stand in)");
    return 4;
  }
  if (!profile.empty()) {
    const Profile* p = FindProfile(profile);
    if (!p) {
      Log("unknown profile " + profile);
      return 2;
    }
    if (!RunScript(sim, p->script)) return 3;
  }
  if (!scriptFile.empty() && !RunScript(sim, ReadFile(scriptFile))) return 3;

  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = ControlProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = kControlClass;
  RegisterClassExA(&wc);
  // Made before the control window, so that it stands once a test finds the
  // client.
  const std::string hangingName = HangingEventName(GetCurrentProcessId());
  const ts::UniqueKernelHandle hanging(CreateEventA(nullptr, TRUE, FALSE, hangingName.c_str()));
  const ts::UniqueKernelHandle hangEnd(
      CreateEventA(nullptr, FALSE, FALSE, HangEndEventName(GetCurrentProcessId()).c_str()));
  // Created last: a test that finds it knows the profile's windows stand.
  HWND control = CreateWindowExA(0, kControlClass, "tablesim", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
  SetWindowLongPtrA(control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&sim));

  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (msg.message == kHangMessage) {
      Hang(static_cast<DWORD>(msg.wParam), hanging.Get(), hangEnd.Get());
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}
