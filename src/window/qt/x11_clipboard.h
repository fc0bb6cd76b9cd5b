// The X11 clipboard without waiting on the program that holds it. Qt's own
// clipboard waits up to 5 s for each answer of that program, three answers
// for a paste, and the clock stands still meanwhile; a program that never
// answers (stopped, or hung) froze it for 15 s. Here the request goes out
// on Qt's connection, its answer comes back as an event in the event loop,
// and a request not answered in time is given up. At the end the copy goes
// to a clipboard manager the same way, waiting a short time only.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QClipboard>
#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

struct xcb_connection_t;
struct xcb_selection_notify_event_t;

namespace quivendel {

class X11Clipboard final : public QAbstractNativeEventFilter {
 public:
  // How long a paste waits for the clipboard's owner, and the end for a
  // clipboard manager to take the copy.
  static constexpr std::chrono::milliseconds kPastePatience{500};
  static constexpr std::chrono::milliseconds kHandOverPatience{500};

  // The application's, while it runs on X11 and this object lives; none
  // elsewhere (Wayland, offscreen).
  static X11Clipboard* Current() { return current_; }

  // On the application's X11 connection; on any other platform it does
  // nothing and Current() stays none.
  X11Clipboard();
  ~X11Clipboard() override;
  X11Clipboard(const X11Clipboard&) = delete;
  X11Clipboard& operator=(const X11Clipboard&) = delete;

  // The text of the clipboard or of the selection, handed to `done` in a
  // later turn of the event loop: none when there is no text or its owner
  // did not answer in time. A new request gives up the one before.
  using TextRead = std::function<void(std::optional<QString>)>;
  void ReadText(QClipboard::Mode mode, TextRead done);

  // At the end: what the program put on the clipboard goes to a clipboard
  // manager, if one runs and takes it in time; then the program lets go of
  // the clipboard and the selection, so that Qt does not wait for the
  // manager itself.
  void HandOverAtEnd();

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  enum class Waiting { Nothing, Text, Manager };

  std::uint32_t Atom(const char* name) const;
  void Request(std::uint32_t selection, std::uint32_t target);
  void Answered(const xcb_selection_notify_event_t& event);
  std::optional<QString> TakeText(std::uint32_t property);
  void Finish(std::optional<QString> text);

  static inline X11Clipboard* current_ = nullptr;

  xcb_connection_t* connection_ = nullptr;
  std::uint32_t window_ = 0;  // ours, unmapped: where the answers land
  std::uint32_t property_ = 0;
  std::uint32_t clipboard_ = 0;
  std::uint32_t utf8_ = 0;
  std::uint32_t latin1_ = 0;
  std::uint32_t incremental_ = 0;
  Waiting waiting_ = Waiting::Nothing;
  std::uint32_t selection_ = 0;  // of the request waited for
  std::uint32_t target_ = 0;
  TextRead done_;
  QTimer patience_;
  QEventLoop* handOver_ = nullptr;  // while the manager is waited for
};

}  // namespace quivendel
