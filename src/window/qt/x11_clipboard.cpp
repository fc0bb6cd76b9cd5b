#include "window/qt/x11_clipboard.h"

#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace quivendel {
namespace {

// A text longer than this (in 32-bit units, 1 MiB) is no number to paste.
constexpr std::uint32_t kLongestText = 256 * 1024;

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> Owned(Reply* reply) {
  return ReplyPointer<Reply>(reply, &std::free);
}

xcb_connection_t* ApplicationConnection() {
  auto* x11 =
      qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace

X11Clipboard::X11Clipboard() {
  connection_ = ApplicationConnection();
  if (connection_ == nullptr) return;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
  window_ = xcb_generate_id(connection_);
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  property_ = Atom("QUIVENDEL_CLIPBOARD");
  clipboard_ = Atom("CLIPBOARD");
  utf8_ = Atom("UTF8_STRING");
  latin1_ = XCB_ATOM_STRING;
  incremental_ = Atom("INCR");
  patience_.setSingleShot(true);
  QObject::connect(&patience_, &QTimer::timeout, [this] { Finish(std::nullopt); });
  QCoreApplication::instance()->installNativeEventFilter(this);
  current_ = this;
}

X11Clipboard::~X11Clipboard() {
  if (connection_ == nullptr) return;
  current_ = nullptr;
  QCoreApplication::instance()->removeNativeEventFilter(this);
  xcb_destroy_window(connection_, window_);
  xcb_flush(connection_);
}

std::uint32_t X11Clipboard::Atom(const char* name) const {
  const auto reply = Owned(xcb_intern_atom_reply(
      connection_,
      xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
      nullptr));
  return reply ? reply->atom : std::uint32_t{XCB_ATOM_NONE};
}

// Asks the selection's owner to put it, as the target, into our window's
// property; the X server tells when it did, or could not.
void X11Clipboard::Request(std::uint32_t selection, std::uint32_t target) {
  selection_ = selection;
  target_ = target;
  xcb_delete_property(connection_, window_, property_);
  xcb_convert_selection(connection_, window_, selection, target, property_, XCB_CURRENT_TIME);
  xcb_flush(connection_);
}

void X11Clipboard::ReadText(QClipboard::Mode mode, TextRead done) {
  if (waiting_ == Waiting::Text) Finish(std::nullopt);
  waiting_ = Waiting::Text;
  done_ = std::move(done);
  Request(mode == QClipboard::Selection ? std::uint32_t{XCB_ATOM_PRIMARY} : clipboard_, utf8_);
  patience_.start(kPastePatience);
}

bool X11Clipboard::nativeEventFilter(const QByteArray& eventType, void* message,
                                     qintptr* /*result*/) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & ~0x80) != XCB_SELECTION_NOTIFY) return false;
  const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
  if (notify->requestor != window_) return false;
  Answered(*notify);
  return true;
}

// An answer that comes after its request was given up is dropped.
void X11Clipboard::Answered(const xcb_selection_notify_event_t& event) {
  if (waiting_ == Waiting::Nothing || event.selection != selection_ || event.target != target_) {
    xcb_delete_property(connection_, window_, property_);
    return;
  }
  if (waiting_ == Waiting::Manager) {
    waiting_ = Waiting::Nothing;
    if (handOver_ != nullptr) handOver_->quit();
    return;
  }
  if (event.property == XCB_ATOM_NONE) {
    // No UTF-8 from this owner: Latin-1 then, as older programs give.
    if (target_ == utf8_) {
      Request(selection_, latin1_);
    } else {
      Finish(std::nullopt);
    }
    return;
  }
  Finish(TakeText(event.property));
}

// The text the owner put into the property, which is deleted; none when it
// comes in parts (a text far too long for a field) or does not fit.
std::optional<QString> X11Clipboard::TakeText(std::uint32_t property) {
  const auto reply =
      Owned(xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 1, window_, property,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, kLongestText),
                                   nullptr));
  if (!reply || reply->type == incremental_ || reply->bytes_after > 0 || reply->format != 8) {
    xcb_delete_property(connection_, window_, property);
    return std::nullopt;
  }
  const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
  const auto length = static_cast<qsizetype>(xcb_get_property_value_length(reply.get()));
  return reply->type == latin1_ ? QString::fromLatin1(bytes, length)
                                : QString::fromUtf8(bytes, length);
}

void X11Clipboard::Finish(std::optional<QString> text) {
  patience_.stop();
  waiting_ = Waiting::Nothing;
  // Called last: the reader may ask again at once.
  if (TextRead done = std::exchange(done_, nullptr)) done(std::move(text));
}

// The freedesktop.org clipboard manager protocol: converting the selection
// CLIPBOARD_MANAGER to SAVE_TARGETS asks the manager to take every target
// of the clipboard from us now (Qt answers it in the event loop) and to
// hold the clipboard once we let it go.
void X11Clipboard::HandOverAtEnd() {
  if (connection_ == nullptr) return;
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard->ownsClipboard()) {
    const std::uint32_t manager = Atom("CLIPBOARD_MANAGER");
    const auto owner = Owned(xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, manager), nullptr));
    if (owner && owner->owner != XCB_WINDOW_NONE) {
      if (waiting_ == Waiting::Text) Finish(std::nullopt);
      waiting_ = Waiting::Manager;
      Request(manager, Atom("SAVE_TARGETS"));
      QEventLoop loop;
      handOver_ = &loop;
      QTimer::singleShot(kHandOverPatience, &loop, &QEventLoop::quit);
      loop.exec();
      handOver_ = nullptr;
      waiting_ = Waiting::Nothing;
    }
  }
  clipboard->clear(QClipboard::Clipboard);
  if (clipboard->supportsSelection()) clipboard->clear(QClipboard::Selection);
}

}  // namespace quivendel
