// A clipboard manager for the X11 tests, after the freedesktop.org
// clipboard manager protocol: it owns the selection CLIPBOARD_MANAGER and,
//   silent   never answers anything (a manager that hangs);
//   keeper   answers SAVE_TARGETS by taking every target of the clipboard
//            that fits into one property, and once the clipboard's owner
//            lets go, holds the clipboard itself and hands those targets
//            out, as real managers do when a program ends.
// It writes "ready" on standard output once it owns CLIPBOARD_MANAGER, and
// "saved N" once it took N targets.
//
// Usage: clipboard_manager silent|keeper
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Plays a clipboard manager over one xcb connection and one window that is never shown. After main
// has claimed the manager selection, the silent mode only sleeps, while Keep runs a
// single-threaded event loop. A save request copies the clipboard's targets through property_ into
// saved_, is answered, and is followed by a wait until the clipboard has no owner; from then on
// clipboard requests are served from saved_. Replies and events come from malloc, so Owned hands
// them to free.
template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply* reply) {
  return {reply, &std::free};
}

class Manager {
 public:
  Manager() : connection_(xcb_connect(nullptr, nullptr)) {
    // xcb_connect returns a connection object even when it fails, so the error has to be asked
    // for.
    if (xcb_connection_has_error(connection_)) {
      std::fprintf(stderr, "clipboard_manager: no X server\n");
      std::exit(2);
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    window_ = xcb_generate_id(connection_);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // The window only owns selections and receives properties. Selection events reach it without
    // being named in the event mask.
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK,
                      &events);
    clipboard_ = Atom("CLIPBOARD");
    manager_ = Atom("CLIPBOARD_MANAGER");
    saveTargets_ = Atom("SAVE_TARGETS");
    targets_ = Atom("TARGETS");
    incremental_ = Atom("INCR");
    property_ = Atom("CLIPBOARD_MANAGER_DATA");
  }

  void Own(xcb_atom_t selection) {
    xcb_set_selection_owner(connection_, window_, selection, XCB_CURRENT_TIME);
    // Setting the owner brings no reply, so asking for the owner confirms it; waiting for that
    // answer also sends the request out.
    const auto owner = Owned(xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, selection), nullptr));
    if (!owner || owner->owner != window_) {
      std::fprintf(stderr, "clipboard_manager: cannot own the selection\n");
      std::exit(2);
    }
  }

  void OwnManagerSelection() {
    Own(manager_);
    std::printf("ready\n");
    // Output to a pipe is buffered in full, so without the flush a waiting reader would not see
    // the line.
    std::fflush(stdout);
  }

  // Reads no event ever again: every request to it goes unanswered.
  [[noreturn]] void HangForever() {
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
  }

  [[noreturn]] void Keep() {
    for (;;) {
      const auto event = Owned(xcb_wait_for_event(connection_));
      // No event means that the connection is gone, which is the normal end of this process.
      if (!event) std::exit(0);
      if ((event->response_type & ~0x80) != XCB_SELECTION_REQUEST) continue;
      const auto* request = reinterpret_cast<const xcb_selection_request_event_t*>(event.get());
      if (request->selection == manager_ && request->target == saveTargets_) {
        // The order matters: the program may end as soon as it is answered, so its data must be
        // saved by then. Waiting for it to let go comes last, as it may hold the clipboard until
        // it has the answer.
        SaveClipboard();
        Notify(*request, request->property);
        TakeOverWhenLetGo();
      } else if (request->selection == clipboard_) {
        // The server sends clipboard requests to the owner, so these arrive only after the
        // takeover.
        HandOut(*request);
      } else {
        Notify(*request, XCB_ATOM_NONE);
      }
    }
  }

 private:
  xcb_atom_t Atom(const char* name) {
    const auto reply = Owned(xcb_intern_atom_reply(
        connection_,
        xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }

  // The clipboard's target as its owner gives it, none if it does not.
  bool Fetch(xcb_atom_t target, std::string& bytes, xcb_atom_t& type, std::uint8_t& format) {
    // Removes what an earlier transfer may have left, so that only this answer can be read.
    xcb_delete_property(connection_, window_, property_);
    xcb_convert_selection(connection_, window_, clipboard_, target, property_, XCB_CURRENT_TIME);
    // Waiting for an event does not send queued requests, so without the flush the owner would
    // never be asked.
    xcb_flush(connection_);
    for (;;) {
      const auto event = Owned(xcb_wait_for_event(connection_));
      if (!event) return false;
      // The owner answers through SendEvent, which sets the top bit: 31 arrives as 159 and is
      // masked back to 31. The window's property changes land here too and are skipped.
      if ((event->response_type & ~0x80) != XCB_SELECTION_NOTIFY) continue;
      const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event.get());
      if (notify->property == XCB_ATOM_NONE) return false;
      // The 1 deletes the property once it is read to its end. The length counts units of four
      // bytes, so 1 << 24 allows 64 MiB.
      const auto reply =
          Owned(xcb_get_property_reply(connection_,
                                       xcb_get_property(connection_, 1, window_, property_,
                                                        XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 24),
                                       nullptr));
      // INCR announces a transfer in pieces; such a target is left out.
      if (!reply || reply->type == incremental_) return false;
      bytes.assign(static_cast<const char*>(xcb_get_property_value(reply.get())),
                   static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
      type = reply->type;
      format = reply->format;
      return true;
    }
  }

  void SaveClipboard() {
    std::string list;
    xcb_atom_t type = XCB_ATOM_NONE;
    std::uint8_t format = 0;
    if (!Fetch(targets_, list, type, format) || format != 32) return;
    // Atoms take four bytes each, so a list of 12 bytes holds 3.
    std::vector<xcb_atom_t> offered(list.size() / 4);
    std::memcpy(offered.data(), list.data(), offered.size() * 4);
    for (const xcb_atom_t target : offered) {
      // These describe or steer a transfer and hold no content to keep.
      if (target == targets_ || target == saveTargets_ || target == Atom("MULTIPLE") ||
          target == Atom("TIMESTAMP")) {
        continue;
      }
      Saved saved;
      if (Fetch(target, saved.Bytes, saved.Type, saved.Format)) saved_[target] = saved;
    }
    std::printf("saved %zu\n", saved_.size());
    std::fflush(stdout);
  }

  // Once the program lets go of the clipboard (or ends), the manager holds it.
  void TakeOverWhenLetGo() {
    for (;;) {
      const auto owner = Owned(xcb_get_selection_owner_reply(
          connection_, xcb_get_selection_owner(connection_, clipboard_), nullptr));
      // The server reports no owner once the owning window is destroyed or its program ends.
      // Events that arrive during this wait stay queued for Keep.
      if (!owner || owner->owner == XCB_WINDOW_NONE) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Own(clipboard_);
  }

  void HandOut(const xcb_selection_request_event_t& request) {
    // Older clients may name no property; by convention the target's name then serves as one.
    xcb_atom_t property = request.property == XCB_ATOM_NONE ? request.target : request.property;
    if (request.target == targets_) {
      std::vector<xcb_atom_t> list{targets_};
      for (const auto& [target, saved] : saved_) list.push_back(target);
      xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, property,
                          XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(list.size()), list.data());
    } else if (const auto found = saved_.find(request.target); found != saved_.end()) {
      const Saved& saved = found->second;
      // The length counts items, not bytes: 12 bytes are 3 items in format 32 and 12 in format 8.
      xcb_change_property(
          connection_, XCB_PROP_MODE_REPLACE, request.requestor, property, saved.Type, saved.Format,
          static_cast<std::uint32_t>(saved.Bytes.size() / (saved.Format / 8)), saved.Bytes.data());
    } else {
      property = XCB_ATOM_NONE;
    }
    // The property is written before this, because the requestor reads it as soon as it is
    // notified.
    Notify(request, property);
  }

  // Repeats the request's selection, target and time so that the requestor can match the answer; a
  // property of none means refusal.
  void Notify(const xcb_selection_request_event_t& request, xcb_atom_t property) {
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    xcb_send_event(connection_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notify));
    xcb_flush(connection_);
  }

  struct Saved {
    std::string Bytes;
    xcb_atom_t Type = XCB_ATOM_NONE;
    std::uint8_t Format = 8;
  };

  xcb_connection_t* connection_;
  xcb_window_t window_ = 0;
  xcb_atom_t clipboard_ = 0, manager_ = 0, saveTargets_ = 0, targets_ = 0, incremental_ = 0,
             property_ = 0;
  std::map<xcb_atom_t, Saved> saved_;
};

}  // namespace

int main(int argc, char* argv[]) {
  // A missing or surplus argument gives an empty mode, which ends in the usage message and status
  // 2.
  const std::string mode = argc == 2 ? argv[1] : "";
  if (mode != "silent" && mode != "keeper") {
    std::fprintf(stderr, "usage: clipboard_manager silent|keeper\n");
    return 2;
  }
  Manager manager;
  manager.OwnManagerSelection();
  if (mode == "silent") manager.HangForever();
  manager.Keep();
}
