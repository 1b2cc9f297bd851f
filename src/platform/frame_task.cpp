#include "platform/frame_task.h"

namespace sprout::task_detail {

void RunChain(PromiseBase& root) {
  // A loop, not a call per level: a chain that unwinds through many finished tasks in one
  // frame stays flat on the stack.
  for (PromiseBase* task = root.current;;) {
    task->self.resume();
    // Still running: it (or a child it started, now root.current) waits for a frame.
    if (!task->self.done()) return;
    PromiseBase* parent = task->parent;
    if (!parent) return;  // the root ended
    // The parent takes the child's result in its await and destroys the child when it goes on.
    root.current = parent;
    task = parent;
  }
}

bool StartChild(PromiseBase& parent, PromiseBase& child) {
  PromiseBase& root = *parent.root;
  child.parent = &parent;
  child.root = &root;
  root.current = &child;
  child.self.resume();
  if (!child.self.done()) return true;
  root.current = &parent;
  return false;
}

}  // namespace sprout::task_detail
