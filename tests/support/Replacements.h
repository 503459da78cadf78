#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <sys/inotify.h>
#include <unistd.h>

// Tells when a file of a folder is replaced by a rename, as a save replaces each record once its draft is written.
class ReplacementWatch {
 public:
  ReplacementWatch(const std::filesystem::path& folder, std::string name)
      : events(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), name(std::move(name)) {
    inotify_add_watch(events, folder.c_str(), IN_MOVED_TO);
  }
  ReplacementWatch(const ReplacementWatch&) = delete;
  ReplacementWatch& operator=(const ReplacementWatch&) = delete;
  ~ReplacementWatch() { close(events); }

  // Whether the file was replaced since the last call.
  bool Happened() {
    bool happened = false;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t length; (length = read(events, buffer, sizeof buffer)) > 0;) {
      for (const char* at = buffer; at < buffer + length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        happened |= event->len > 0 && event->name == name;
        at += sizeof(inotify_event) + event->len;
      }
    }
    return happened;
  }

 private:
  int events;
  std::string name;
};
