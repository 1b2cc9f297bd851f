/*
 * Makes pictures on a few background threads, or on the thread that asks for one when no worker
 * has begun it. MakeOnWorker wraps the maker in a Job shared by the queue and the returned
 * WorkerTexels. Take then claims the job and runs it, or waits for the worker that has it. One
 * mutex guards the queue, the busy count and the job states, and makers run outside it.
 */
#include "content/art_work.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "platform/threads.h"

namespace sprout {

namespace {

// A job goes Queued, Making, Made, or from Queued straight to Dropped. Whoever moves it out of
// Queued under the lock owns it, so it is made at most once.
enum class State { Queued, Making, Made, Dropped };

struct Job {
  std::function<MadeTexels()> make;
  State state = State::Queued;
  MadeTexels made;
};

class Workers {
 public:
  void Queue(std::shared_ptr<Job> job) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
    wake_.notify_one();
  }

  // Begins `job` on the calling thread when no worker has; false when one has.
  bool Claim(Job& job) {
    std::lock_guard lock(mutex_);
    if (job.state != State::Queued) return false;
    job.state = State::Making;
    ++busy_;
    return true;
  }

  void Finish(Job& job, MadeTexels made) {
    std::lock_guard lock(mutex_);
    job.made = std::move(made);
    job.make = nullptr;
    job.state = State::Made;
    --busy_;
    // Wakes all, since the waiters on done_ wait for different things: one particular job, or the
    // whole pool idle.
    done_.notify_all();
  }

  void WaitMade(Job& job) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return job.state == State::Made; });
  }

  // Forgets `job` if no one has begun it, else waits until it is made.
  void Drop(Job& job) {
    std::unique_lock lock(mutex_);
    if (job.state == State::Queued) {
      job.state = State::Dropped;
      job.make = nullptr;
      return;
    }
    done_.wait(lock, [&] { return job.state == State::Made; });
  }

  void WaitIdle() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return Idle(); });
  }

  int size() const { return static_cast<int>(threads_.size()); }

  // Waits for idle first because Run returns on stop_ without looking at the queue, which would
  // strand jobs still in it.
  void Resize(int n) {
    {
      std::unique_lock lock(mutex_);
      done_.wait(lock, [&] { return Idle(); });
      stop_ = true;
      wake_.notify_all();
    }
    for (std::thread& t : threads_) t.join();
    threads_.clear();
    stop_ = false;
    for (int i = 0; i < n; ++i) threads_.emplace_back([this] { Run(); });
  }

 private:
  // Call with mutex_ held. Claimed and dropped jobs stay in queue_ until a worker pops them, so
  // states are checked, not emptiness.
  bool Idle() const {
    return busy_ == 0 && std::none_of(queue_.begin(), queue_.end(),
                                      [](const auto& j) { return j->state == State::Queued; });
  }

  void Run() {
    for (;;) {
      std::shared_ptr<Job> job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        job = std::move(queue_.front());
        queue_.pop_front();
        if (job->state != State::Queued) continue;
        job->state = State::Making;
        ++busy_;
      }
      // The argument is evaluated before Finish takes the lock, so several workers can make
      // pictures at the same time.
      Finish(*job, job->make());
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::deque<std::shared_ptr<Job>> queue_;
  std::vector<std::thread> threads_;
  int busy_ = 0;
  bool stop_ = false;
};

int DefaultWorkers() {
#if !SPROUT_THREADS
  return 0;  // every picture is made where its texels are first used
#else
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  // Leaves one core free: 2 cores give 1 worker, 8 give 3. One core, or an unknown count (0),
  // gives none.
  return std::clamp(cores - 1, 0, 3);
#endif
}

// Never freed: textures held in statics may wait on it after every other static died.
Workers& Pool() {
  static Workers* workers = [] {
    auto* w = new Workers();
    w->Resize(DefaultWorkers());
    return w;
  }();
  return *workers;
}

class WorkerTexels : public Texture::Pending {
 public:
  explicit WorkerTexels(std::shared_ptr<Job> job) : job_(std::move(job)) {}
  ~WorkerTexels() override {
    if (job_) Pool().Drop(*job_);
  }

  // Call once: it gives up job_, which also leaves the destructor nothing to drop. Errors are
  // logged here, on the caller's thread.
  std::shared_ptr<Texture> Take() override {
    Workers& pool = Pool();
    if (pool.Claim(*job_))
      pool.Finish(*job_, job_->make());
    else
      pool.WaitMade(*job_);
    MadeTexels made = std::move(job_->made);
    job_.reset();
    if (!made.error.empty()) {
      if (made.errorKey.empty())
        Log::Error(made.error);
      else
        Log::Once(made.errorKey, made.error);
    }
    return std::move(made.texture);
  }

 private:
  std::shared_ptr<Job> job_;
};

}  // namespace

std::unique_ptr<Texture::Pending> MakeOnWorker(std::function<MadeTexels()> make) {
  auto job = std::make_shared<Job>();
  job->make = std::move(make);
  Workers& pool = Pool();
  // Without workers the job just stays Queued until Take claims it.
  if (pool.size() > 0) pool.Queue(job);
  return std::make_unique<WorkerTexels>(std::move(job));
}

void FinishArtWork() {
  Pool().WaitIdle();
}

int ArtWorkers() {
  return Pool().size();
}

void SetArtWorkers(int workers) {
  Pool().Resize(std::max(workers, 0));
}

}  // namespace sprout
