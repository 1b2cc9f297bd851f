// Multicast events with explicit subscription.
//
//   Event<int, int> OnMoved;
//   Connection c = OnMoved.Subscribe([this](int a, int b) { ... });
//   OnMoved(1, 2);          // subscribers run in subscription order
//   c.Disconnect();         // or let `c` go out of scope
//
// A subscriber removed while the event is being raised is not called afterwards; one added
// while it is being raised is called from the next raise on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace sprout {

namespace detail {
struct EventCore {
  virtual ~EventCore() = default;
  virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

// Ends a subscription when disconnected or destroyed. Copies start empty, so a component that
// is copied from a template does not share its template's subscriptions.
class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<detail::EventCore> core, std::uint64_t id) : core_(core), id_(id) {}
  Connection(const Connection&) {}
  Connection& operator=(const Connection&) {
    Disconnect();
    return *this;
  }
  Connection(Connection&& o) noexcept : core_(std::move(o.core_)), id_(o.id_) { o.id_ = 0; }
  Connection& operator=(Connection&& o) noexcept {
    if (this != &o) {
      Disconnect();
      core_ = std::move(o.core_);
      id_ = o.id_;
      o.id_ = 0;
    }
    return *this;
  }
  ~Connection() { Disconnect(); }
  void Disconnect() {
    if (auto c = core_.lock(); c && id_) c->Remove(id_);
    core_.reset();
    id_ = 0;
  }
  bool Connected() const { return id_ != 0 && !core_.expired(); }

 private:
  std::weak_ptr<detail::EventCore> core_;
  std::uint64_t id_ = 0;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : core_(std::make_shared<Core>()) {}
  Event(const Event&) : core_(std::make_shared<Core>()) {}
  Event& operator=(const Event&) { return *this; }

  [[nodiscard]] Connection Subscribe(Handler h) {
    std::uint64_t id = ++core_->next;
    core_->entries.push_back({id, std::move(h)});
    return Connection(core_, id);
  }
  void Unsubscribe(Connection& c) { c.Disconnect(); }

  void operator()(Args... args) const { Raise(args...); }
  void Raise(Args... args) const {
    Core& c = *core_;
    auto keep = core_;  // a subscriber may destroy the owner of this event
    ++c.depth;
    const std::size_t n = c.entries.size();
    for (std::size_t i = 0; i < n && i < c.entries.size(); ++i) {
      if (c.entries[i].id == 0) continue;
      // Copy the handler: a subscriber may add to the list and move it.
      Handler h = c.entries[i].fn;
      h(args...);
    }
    if (--c.depth == 0 && c.dirty) {
      std::erase_if(c.entries, [](const Entry& e) { return e.id == 0; });
      c.dirty = false;
    }
  }
  bool HasSubscribers() const {
    for (auto& e : core_->entries)
      if (e.id) return true;
    return false;
  }
  std::size_t SubscriberCount() const {
    std::size_t n = 0;
    for (auto& e : core_->entries) n += e.id != 0;
    return n;
  }

 private:
  struct Entry {
    std::uint64_t id;
    Handler fn;
  };
  struct Core : detail::EventCore {
    std::vector<Entry> entries;
    std::uint64_t next = 0;
    int depth = 0;
    bool dirty = false;
    void Remove(std::uint64_t id) override {
      for (auto& e : entries)
        if (e.id == id) {
          if (depth > 0) {
            e.id = 0;
            dirty = true;
          } else {
            e = Entry{0, {}};
            std::erase_if(entries, [](const Entry& x) { return x.id == 0; });
          }
          return;
        }
    }
  };
  std::shared_ptr<Core> core_;
};

}  // namespace sprout
