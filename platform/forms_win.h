#pragma once
// Forms and controls: thin structs over real Win32 windows, in place of the
// old desktop toolkit. Each control is created with a small Args struct and
// reports its events through std::function members.
//
// As in the old toolkit, labels and images are windowless: their container
// (form, picture box or frame) draws them and routes the mouse to them, so a
// query for the window at a point over a label finds the container. Picture
// boxes, frames and the standard controls are real child windows.
//
// Geometry: forms are placed in screen pixels (twips accessors convert with
// the cached twips per pixel); controls are placed in their container's scale
// units (pixels or twips) and kept in pixels. Everything runs on the
// user-interface thread.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/handles_win.h"
#include "platform/window_win.h"

namespace ts {

using Color = uint32_t;  // 0x00BBGGRR, as COLORREF

// 1440 / dots per inch, read once from the screen (15 at 96 DPI).
int TwipsPerPixelX();
int TwipsPerPixelY();

enum class ScaleMode { kTwips, kPixels };

struct FontSpec {
  std::string name = "MS Sans Serif";
  float size = 8;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
};
// The font for a spec; cached for the life of the program.
HFONT GetFont(const FontSpec& spec);

// A bitmap shared by the images and picture boxes that show it.
class Picture {
 public:
  Picture() = default;
  static Picture FromFile(const std::string& path);  // .bmp
  static Picture FromResource(int id);               // bitmap resource of the program
  static Picture FromBitmap(HBITMAP owned);          // takes ownership
  static Picture Blank(int width, int height, Color fill);
  bool Empty() const { return !bmp_; }
  HBITMAP Handle() const { return bmp_ ? bmp_->handle.Get() : nullptr; }
  int Width() const { return bmp_ ? bmp_->width : 0; }
  int Height() const { return bmp_ ? bmp_->height : 0; }
  bool operator==(const Picture& o) const { return bmp_ == o.bmp_; }

 private:
  struct Holder {
    UniqueBitmap handle;
    int width = 0, height = 0;
  };
  std::shared_ptr<Holder> bmp_;
};

// Mouse pointers.
HCURSOR HandCursor();
HCURSOR CursorFromFile(const std::string& path);  // .cur or .ani; null when unreadable
// A monochrome cursor from its AND and XOR masks (rows of width/8 bytes).
HCURSOR CursorFromMasks(int width, int height, int hotX, int hotY, const uint8_t* andMask,
                        const uint8_t* xorMask);

// Mouse event: button 1 left, 2 right, 4 middle (the buttons down, for moves);
// shift 1 Shift, 2 Ctrl, 4 Alt; x and y in the container's scale units,
// relative to the control (or the form's client area).
struct MouseEvent {
  int button = 0;
  int shift = 0;
  double x = 0;
  double y = 0;
};

struct MouseHandlers {
  std::function<void()> onClick;
  std::function<void(const MouseEvent&)> onMouseDown;
  std::function<void(const MouseEvent&)> onMouseUp;
  std::function<void(const MouseEvent&)> onMouseMove;
};

class Control;
class Form;

// A window that holds controls: a form, a picture box or a frame. Each is a
// window of our one class and handles its own messages.
class Container : public WindowHandler {
 public:
  virtual ~Container() = default;
  virtual HWND Hwnd() const = 0;
  ScaleMode GetScaleMode() const { return scaleMode_; }
  void SetScaleMode(ScaleMode m) { scaleMode_ = m; }
  // Scale units of this container to pixels and back.
  int ToPxX(double units) const;
  int ToPxY(double units) const;
  double FromPxX(int px) const;
  double FromPxY(int px) const;
  // The controls placed directly in this container, in creation order (later on top).
  const std::vector<Control*>& Children() const { return children_; }
  Form* TopForm();

 protected:
  // The container's own mouse handlers (the form's, or the picture box's or
  // frame's as a control).
  virtual MouseHandlers& SelfHandlers() = 0;
  virtual HCURSOR SelfCursor() const = 0;
  // Handles what every container window handles: painting of windowless
  // children, mouse routing, control notifications, colours, cursors.
  bool HandleMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp, LRESULT* result);
  void PaintWindowless(HDC dc, const RECT& clip);
  // The mouse messages HandleMessage routes (the result is 0, the message
  // handled).
  bool SetCursorFor(HWND w, WPARAM wp, LPARAM lp, LRESULT* result);
  void ButtonDown(HWND w, UINT msg, WPARAM wp, LPARAM lp);
  void ButtonUp(HWND w, UINT msg, WPARAM wp, LPARAM lp);
  void MouseMove(HWND w, WPARAM wp, LPARAM lp);
  Control* WindowlessAt(POINT p) const;

  ScaleMode scaleMode_ = ScaleMode::kPixels;
  std::vector<Control*> children_;
  Control* captureTarget_ = nullptr;  // windowless control that got the button down
  bool captureSelf_ = false;
  Control* hoverTarget_ = nullptr;
  friend class Control;
  friend class Form;
};

// Where a control goes, in the container's scale units.
struct ControlPlace {
  double left = 0, top = 0, width = 0, height = 0;
};
// The window of a windowed kind.
struct ControlWindow {
  const wchar_t* cls = nullptr;  // a standard control's class; null: see handler
  std::wstring text;
  DWORD style = 0;
  DWORD exStyle = 0;
  // A window of our own class whose messages go here (picture box, frame);
  // with neither a class nor a handler the control is windowless.
  WindowHandler* handler = nullptr;
};

// Every control's Args holds the fields all kinds share, by the same names:
// left, top, width, height (the container's scale units), visible, and where
// the kind shows text or colour, font, foreColor and backColor. They are
// declared in each Args rather than in a base struct so that Args stay
// aggregates that designated initialisers can fill ({.left = 10, .caption =
// "x"}); Control::ApplyCommonArgs and Control::PlaceOf read them in one place.
template <typename A>
concept ControlArgs = requires(const A& a) {
  a.left;
  a.top;
  a.width;
  a.height;
  a.visible;
};

class Control : public MouseHandlers {
 public:
  enum class Kind { kLabel, kImage, kPictureBox, kFrame, kCheckBox, kOptionButton, kHScrollBar,
                    kTextBox, kCommandButton };
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Kind GetKind() const { return kind_; }
  Container* Parent() const { return parent_; }
  HWND Hwnd() const { return hwnd_; }  // null for windowless controls
  bool Windowless() const { return kind_ == Kind::kLabel || kind_ == Kind::kImage; }

  // Position in the container's scale units.
  void Move(double left, double top, double width, double height);
  void Move(double left, double top);
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  // The same in pixels of the container's client area.
  void MovePx(int left, int top, int width, int height);
  RECT RectPx() const { return {left_, top_, left_ + width_, top_ + height_}; }

  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);
  void SetToolTip(const std::string& text);
  const std::string& ToolTip() const { return toolTip_; }
  void SetCursor(HCURSOR c) { cursor_ = c; }
  HCURSOR Cursor() const { return cursor_; }
  Color ForeColor() const { return foreColor_; }
  Color BackColor() const { return backColor_; }
  void SetForeColor(Color c);
  void SetBackColor(Color c);
  void SetFont(const FontSpec& f);
  const FontSpec& Font() const { return font_; }
  void Refresh();

 protected:
  explicit Control(Kind k) : kind_(k) {}
  // Registers with the container; for windowed kinds, creates the window.
  void Attach(Container& parent, const ControlPlace& place, const ControlWindow& window = {});
  // The shared fields of a kind's Args (see ControlArgs): font, colours and
  // visibility taken over; place and size for Attach.
  template <ControlArgs A>
  void ApplyCommonArgs(const A& a) {
    if constexpr (requires { a.font; }) font_ = a.font;
    if constexpr (requires { a.foreColor; }) foreColor_ = a.foreColor;
    if constexpr (requires { a.backColor; }) backColor_ = a.backColor;
    visible_ = a.visible;
  }
  template <ControlArgs A>
  static ControlPlace PlaceOf(const A& a) {
    return {.left = a.left, .top = a.top, .width = a.width, .height = a.height};
  }
  void Detach();
  void InvalidateInParent();
  void UpdateToolRect();
  virtual void Paint(HDC) {}  // windowless kinds
  // Notifications that the container routes to its windowed children.
  virtual void OnCommand(int /*code*/) {}
  virtual void OnScroll(int /*code*/) {}
  virtual void OnBoundsChanged() {}
  HBRUSH BackBrush();

  Kind kind_;
  Container* parent_ = nullptr;
  HWND hwnd_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  std::string toolTip_;
  HCURSOR cursor_ = nullptr;
  Color foreColor_ = 0x000000;
  Color backColor_ = 0x8000000F;  // the system's button face until set
  UniqueBrush brush_;
  Color brushColor_ = 0;
  FontSpec font_;
  friend class Container;
  friend class Form;
};

Color ResolveColor(Color c);  // system colour references (0x800000xx) to RGB

// ---------------------------------------------------------------- forms

enum class BorderStyle { kNone, kFixedSingle, kSizable, kFixedDialog, kFixedToolWindow };

struct FormArgs {
  std::string title;
  BorderStyle border = BorderStyle::kSizable;
  int left = 0, top = 0, width = 320, height = 240;  // outer, screen pixels
  ScaleMode scale = ScaleMode::kTwips;
  Color backColor = 0x8000000F;
  bool showInTaskbar = true;
  bool controlBox = true;
  bool minButton = true;
  Form* owner = nullptr;
};

class Form : public Container, public MouseHandlers {
 public:
  Form() = default;
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Makes the (hidden) window; controls can be placed from then on.
  void Create(const FormArgs& args);
  bool Created() const { return hwnd_ != nullptr; }
  HWND Hwnd() const override { return hwnd_; }

  // Fires onLoad once per creation.
  void Load();
  bool Loaded() const { return loaded_; }
  // Loads, shows and activates; fires onResize on the first show, then
  // onActivate when the form was hidden (even when the system refuses it the
  // foreground).
  void Show();
  // Shows the form modally, owned by `owner`: the program's other forms take
  // no input until it is hidden or unloaded; returns then.
  void ShowModal(Form* owner);
  void Hide();
  // Fires onUnload and destroys the window (and its controls' windows). When
  // the last loaded form unloads, the message loop ends.
  void Unload();
  bool Visible() const;
  bool Minimized() const;

  void SetTitle(const std::string& title);
  std::string Title() const;
  // Outer rectangle in screen pixels; width/height -1 keep the size.
  void Move(int left, int top, int width = -1, int height = -1);
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  // The same in twips.
  void MoveTwips(int left, int top, int width = -1, int height = -1);
  int LeftTwips() const { return Left() * TwipsPerPixelX(); }
  int TopTwips() const { return Top() * TwipsPerPixelY(); }
  int WidthTwips() const { return Width() * TwipsPerPixelX(); }
  int HeightTwips() const { return Height() * TwipsPerPixelY(); }
  // Client area in pixels and in scale units.
  int ClientWidthPx() const;
  int ClientHeightPx() const;
  double ScaleWidth() const { return FromPxX(ClientWidthPx()); }
  double ScaleHeight() const { return FromPxY(ClientHeightPx()); }
  void SetBackColor(Color c);
  void SetCursor(HCURSOR c) { cursor_ = c; }
  void Refresh();
  // The tool-tip window shared by the form's controls (created on first use).
  HWND ToolTipWindow();

  std::function<void()> onLoad;
  std::function<void()> onActivate;
  std::function<void()> onResize;
  std::function<void()> onUnload;
  // Sees every window message of the form first (a tray icon's callback
  // message, for one); return true when handled, with the result in `result`.
  std::function<bool(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result)> onMessage;

  static Form* FromHwnd(HWND w);
  // The form the program last activated (the one the old toolkit called active).
  static Form* ActiveForm();

 private:
  LRESULT OnWindowMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp) override;
  MouseHandlers& SelfHandlers() override { return *this; }
  HCURSOR SelfCursor() const override { return cursor_; }
  void FireActivate();
  void ForgetChildWindows(Container& c);

  HWND hwnd_ = nullptr;
  HWND toolTip_ = nullptr;
  HCURSOR cursor_ = nullptr;
  Color backColor_ = 0x8000000F;
  bool loaded_ = false;
  bool shownOnce_ = false;
  bool inShow_ = false;
  bool unloading_ = false;
};

// ---------------------------------------------------------------- windowless

struct LabelArgs {
  double left = 0, top = 0, width = 0, height = 0;
  std::string caption;
  FontSpec font;
  Color foreColor = 0x000000;
  Color backColor = 0x8000000F;
  bool transparent = false;  // back style: no background
  int alignment = 0;         // 0 left, 1 right, 2 centre
  bool useMnemonic = true;   // "&" underlines the next letter; false shows it
  bool visible = true;
};

class Label : public Control {
 public:
  Label() : Control(Kind::kLabel) {}
  void Create(Container& parent, const LabelArgs& args);
  void SetCaption(const std::string& text);
  const std::string& Caption() const { return caption_; }
  void SetTransparent(bool t);

 private:
  void Paint(HDC dc) override;
  std::string caption_;
  bool transparent_ = false;
  int alignment_ = 0;
  bool useMnemonic_ = true;
};

struct ImageArgs {
  double left = 0, top = 0, width = 0, height = 0;
  Picture picture;
  bool stretch = false;  // without it the image takes the picture's size
  bool visible = true;
};

class Image : public Control {
 public:
  Image() : Control(Kind::kImage) {}
  void Create(Container& parent, const ImageArgs& args);
  void SetPicture(const Picture& p);
  const Picture& GetPicture() const { return picture_; }

 private:
  void Paint(HDC dc) override;
  Picture picture_;
  bool stretch_ = false;
};

// ---------------------------------------------------------------- containers

struct PictureBoxArgs {
  double left = 0, top = 0, width = 0, height = 0;
  ScaleMode scale = ScaleMode::kPixels;
  Color backColor = 0x8000000F;
  Color foreColor = 0x000000;
  FontSpec font;
  bool border = false;
  bool visible = true;
};

// A child window that is both a container and a canvas. Everything drawn goes
// to a back buffer that persists (the window repaints from it), so drawing
// needs no paint handler. Coordinates are in the box's own scale units.
class PictureBox : public Control, public Container {
 public:
  PictureBox() : Control(Kind::kPictureBox) {}
  ~PictureBox() override;
  void Create(Container& parent, const PictureBoxArgs& args);
  HWND Hwnd() const override { return hwnd_; }

  void Cls();  // clears to the back colour; the print position returns to 0, 0
  double currentX = 0, currentY = 0;
  // Writes text at the print position in the font and fore colour, without
  // background, then moves the print position to the start of the next line.
  void Print(const std::string& text);
  void PrintAt(double x, double y, const std::string& text);
  double TextWidth(const std::string& text);
  double TextHeight(const std::string& text);
  void Line(double x1, double y1, double x2, double y2, Color color);
  void Box(double x1, double y1, double x2, double y2, Color color, bool filled);
  void Circle(double x, double y, double radius, Color color);
  void PSet(double x, double y, Color color);
  Color Point(double x, double y);  // CLR_INVALID outside the box
  // Copies (width/height < 0: at its own size) or scales a picture; the source
  // rectangle is in the picture's pixels (sw/sh < 0: the whole picture).
  void PaintPicture(const Picture& pic, double x, double y, double width = -1, double height = -1,
                    int sx = 0, int sy = 0, int sw = -1, int sh = -1);
  void PaintPicture(PictureBox& source, double x, double y, double width = -1, double height = -1,
                    int sx = 0, int sy = 0, int sw = -1, int sh = -1);
  // The back buffer, for drawing with GDI directly; call Refresh() after.
  HDC BufferDC() const { return buf_.DC(); }
  // Copy of the back buffer.
  Picture Snapshot();

 private:
  LRESULT OnWindowMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp) override;
  MouseHandlers& SelfHandlers() override { return *this; }
  HCURSOR SelfCursor() const override { return cursor_; }
  void OnBoundsChanged() override;
  void EnsureBuffer(int w, int h);
  void ReleaseBuffer();
  void PaintFrom(HDC src, int srcW, int srcH, double x, double y, double width, double height,
                 int sx, int sy, int sw, int sh);
  MemoryCanvas buf_;
  int bufW_ = 0, bufH_ = 0;
  friend class Form;
};

struct FrameArgs {
  double left = 0, top = 0, width = 0, height = 0;
  std::string caption;
  ScaleMode scale = ScaleMode::kPixels;
  Color backColor = 0x8000000F;
  Color foreColor = 0x000000;
  FontSpec font;
  bool visible = true;
};

class Frame : public Control, public Container {
 public:
  Frame() : Control(Kind::kFrame) {}
  void Create(Container& parent, const FrameArgs& args);
  HWND Hwnd() const override { return hwnd_; }
  void SetCaption(const std::string& text);

 private:
  LRESULT OnWindowMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp) override;
  MouseHandlers& SelfHandlers() override { return *this; }
  HCURSOR SelfCursor() const override { return cursor_; }
  std::string caption_;
};

// ---------------------------------------------------------------- standard controls

struct CheckBoxArgs {
  double left = 0, top = 0, width = 0, height = 0;
  std::string caption;
  int value = 0;  // 0 unchecked, 1 checked, 2 grey
  FontSpec font;
  Color foreColor = 0x000000;
  Color backColor = 0x8000000F;
  bool visible = true;
};

// onClick fires when the value changes, by the user or by SetValue.
class CheckBox : public Control {
 public:
  CheckBox() : Control(Kind::kCheckBox) {}
  void Create(Container& parent, const CheckBoxArgs& args);
  int Value() const { return value_; }
  void SetValue(int v);
  void SetCaption(const std::string& text);

 private:
  void OnCommand(int code) override;
  int value_ = 0;
};

struct OptionButtonArgs {
  double left = 0, top = 0, width = 0, height = 0;
  std::string caption;
  FontSpec font;
  Color foreColor = 0x000000;
  Color backColor = 0x8000000F;
  bool visible = true;
};

class OptionGroup;

class OptionButton : public Control {
 public:
  OptionButton() : Control(Kind::kOptionButton) {}
  void Create(Container& parent, const OptionButtonArgs& args);
  bool Value() const { return value_; }
  void SetValue(bool v);  // true selects it within its group
  void SetCaption(const std::string& text);

 private:
  void OnCommand(int code) override;
  void SetChecked(bool v);
  bool value_ = false;
  OptionGroup* group_ = nullptr;
  friend class OptionGroup;
};

// Option buttons of which at most one is selected. onClick(index) fires when
// a button becomes selected, by the user or by Select/SetValue.
class OptionGroup {
 public:
  int Add(OptionButton& b);  // its index
  void Select(int index);
  int Selected() const;  // -1 when none
  OptionButton& operator[](int i) { return *buttons_[static_cast<size_t>(i)]; }
  int Count() const { return static_cast<int>(buttons_.size()); }
  std::function<void(int index)> onClick;

 private:
  friend class OptionButton;
  void Choose(OptionButton* b);
  std::vector<OptionButton*> buttons_;
};

struct HScrollBarArgs {
  double left = 0, top = 0, width = 0, height = 0;
  int min = 0, max = 100, value = 0;
  int smallChange = 1, largeChange = 10;
  bool visible = true;
};

// onScroll fires while the thumb is dragged, onChange when the value has
// changed by a step, a page, the end of a drag, or SetValue.
class HScrollBar : public Control {
 public:
  HScrollBar() : Control(Kind::kHScrollBar) {}
  void Create(Container& parent, const HScrollBarArgs& args);
  int Value() const { return value_; }
  void SetValue(int v);
  int Min() const { return min_; }
  int Max() const { return max_; }
  std::function<void()> onChange;
  std::function<void()> onScroll;

 private:
  void OnScroll(int code) override;
  void Apply(int v);
  int min_ = 0, max_ = 100, value_ = 0, small_ = 1, large_ = 10;
  int dragStart_ = 0;
  bool dragging_ = false;
};

struct TextBoxArgs {
  double left = 0, top = 0, width = 0, height = 0;
  std::string text;
  bool multiLine = false;
  bool locked = false;
  FontSpec font;
  Color foreColor = 0x000000;
  Color backColor = 0x80000005;  // window background
  bool visible = true;
};

// onChange fires when the text changes, by the user or by SetText.
class TextBox : public Control {
 public:
  TextBox() : Control(Kind::kTextBox) {}
  void Create(Container& parent, const TextBoxArgs& args);
  std::string Text() const;
  void SetText(const std::string& text);
  std::function<void()> onChange;

 private:
  void OnCommand(int code) override;
};

struct CommandButtonArgs {
  double left = 0, top = 0, width = 0, height = 0;
  std::string caption;
  FontSpec font;
  bool visible = true;
};

class CommandButton : public Control {
 public:
  CommandButton() : Control(Kind::kCommandButton) {}
  void Create(Container& parent, const CommandButtonArgs& args);
  void SetCaption(const std::string& text);

 private:
  void OnCommand(int code) override;
};

// ---------------------------------------------------------------- timers, menus

// A timer whose handler never runs inside itself: a tick that comes due while
// the handler yields (DoEvents) is dropped. Interval 0 or disabled: no ticks.
class Timer {
 public:
  Timer() = default;
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  void SetInterval(unsigned ms);
  unsigned Interval() const { return interval_; }
  void SetEnabled(bool on);
  bool Enabled() const { return enabled_; }
  bool Running() const { return busy_; }  // inside its handler
  // Enabled timers of one interval that share wake-ups ride on one system
  // timer and run one after another at its tick: the program wakes once for
  // them all. Each still runs once per interval and never inside its own
  // handler; one that joins runs first at the shared tick, which can come
  // sooner than a whole interval after it was enabled.
  void SetSharesWakeUps(bool on);
  std::function<void()> onTimer;

 private:
  void Restart();
  void Detach();
  void RunHandler();
  static LRESULT CALLBACK SinkProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
  unsigned interval_ = 0;
  bool enabled_ = false;
  bool sharesWakeUps_ = false;
  bool busy_ = false;
  UINT_PTR id_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

struct MenuItem {
  std::string caption;  // "-" is a separator
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  std::function<void()> onClick;
  std::vector<MenuItem> items;  // a sub-menu when not empty
};

// A pop-up menu shown at the mouse pointer; the chosen item's onClick runs
// after the menu has closed.
class PopupMenu {
 public:
  std::vector<MenuItem> items;
  void Show(HWND owner);
};
// Test hook: while set, Show asks it instead of the user; it returns the path
// of indexes of the chosen item (empty: nothing chosen).
using PopupMenuHook = std::function<std::vector<int>(const PopupMenu&)>;
void SetPopupMenuHook(PopupMenuHook hook);

// Paints a window's update region off screen first and copies it on in one
// step, so labels drawn over the background do not flicker. `draw` gets the
// memory DC, the paint request and the client rectangle.
void PaintOffScreen(HWND w, const std::function<void(HDC, const PAINTSTRUCT&, const RECT&)>& draw);

namespace detail {
// Calls a handler through a copy, so that a handler that replaces itself
// (or its control) does not pull the function out from under the call.
template <typename F, typename... A>
void Fire(const F& f, A&&... a) {
  if (!f) return;
  F copy = f;
  copy(std::forward<A>(a)...);
}
}  // namespace detail

}  // namespace ts
