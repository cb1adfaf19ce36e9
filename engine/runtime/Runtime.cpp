/*
 * Runs one game instance: the constructor installs it as the current runtime, Step plays a frame,
 * and the destructor takes the game down and puts the previous runtime back. An enabled behaviour
 * first waits in starts_, and after its Start joins the lists of the callbacks it overrides.
 * Callbacks may change almost anything mid-frame, so leavers are nulled or marked cancelled and
 * cleared out later, and loops run over copies or fixed bounds. The Time functions at the end read
 * the clock that Step advances.
 */
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/LiveList.h"
#include "engine/object/ObjectLifecycle.h"
#include "engine/storage/PreferenceStore.h"
#include "WorksiteSourceDir.h"

namespace engine {

// One started routine. root owns the outermost coroutine frame, and promises hold a pointer to
// state, so a Task must keep its address; tasks_ therefore stores unique_ptrs.
struct Runtime::Task {
  uint64_t id = 0;
  Ref<Behaviour> owner;
  std::string method;
  Routine root;
  RoutineTask state;
  // Frame in which the routine last ran; keeps NextFrame from resuming within that same frame.
  int64_t waitFrame = 0;
  // Set for stopped and for finished routines alike; ReapRoutines frees them later.
  bool cancelled = false;
};

namespace {
std::filesystem::path DefaultAssets() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("WORKSITE_ASSETS"); env && *env) return env;
#ifdef WORKSITE_SOURCE_DIR
  return std::filesystem::path(WORKSITE_SOURCE_DIR) / "assets";
#else
  return "assets";
#endif
}
}  // namespace

// Aborts without a runtime, so code that can run outside a game must use TryCurrent.
Runtime& Runtime::Current() {
  if (!current_) {
    Log::Error("No engine runtime exists");
    std::abort();
  }
  return *current_;
}

// Becomes current before the services are built and the resets run, so code they call can already
// reach this runtime. The reset functions and per-game statics come last, when the scenes and
// services exist.
Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)), random_(options_.seed) {
  assetsDir_ = options_.assetsDir.empty() ? DefaultAssets() : options_.assetsDir;
  previous_ = current_;
  current_ = this;
  ObjectRegistry::SetCurrent(&registry_);
  ObjectHost::SetCurrent(this);
  prefs_ = std::make_unique<PreferenceStore>(options_.paths.PreferenceFile());
  device_ = std::make_unique<Device>(options_.paths);
  device_->LoadSettings(assetsDir_);
  device_->onQuit = [this] { Quit(); };
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  scenes_.push_back(std::make_unique<Scene>("Untitled", -1));
  active_ = scenes_.back().get();
  for (void (*reset)() : StaticResets()) reset();
  for (auto& value : PerGameStatics()) {
    // Saved before the reset, in registry order: entry i here belongs to entry i of
    // PerGameStatics, which only ever grows at its end.
    outerStatics_.push_back(value->Save());
    value->Reset();
  }
}

// A function-local static exists by the first registration, even one made during static
// initialization.
std::vector<std::unique_ptr<PerGameStatic>>& Runtime::PerGameStatics() {
  static std::vector<std::unique_ptr<PerGameStatic>> values;
  return values;
}

void Runtime::AddPerGameStatic(std::unique_ptr<PerGameStatic> value) {
  auto& values = PerGameStatics();
  // The variable's address identifies it, so a second registration is dropped and the first
  // initial value stays.
  for (const auto& known : values)
    if (known->address() == value->address()) return;
  values.push_back(std::move(value));
}

std::vector<void (*)()>& Runtime::StaticResets() {
  static std::vector<void (*)()> resets;
  return resets;
}

void Runtime::AddStaticReset(void (*reset)()) {
  auto& resets = StaticResets();
  if (reset && std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

// Runtimes must end in the reverse order of their creation: previous_ is a raw pointer, and the
// outer runtime becomes current again here.
Runtime::~Runtime() {
  // Objects first (their callbacks may still use services), then the services, then the stores.
  while (!scenes_.empty()) UnloadScene(*scenes_.front());
  // What the last callbacks create goes where they can still be destroyed properly.
  active_ = persistent_.get();
  UnloadScene(*persistent_);
  tasks_.clear();
  invokes_.clear();
  systemOrder_.clear();
  systemSlots_.clear();
  systems_.clear();
  if (prefs_) prefs_->Flush();
  // Already empty unless a callback of the persistent scene's objects created another scene.
  scenes_.clear();
  persistent_.reset();
  LiveLists::Forget(*this);
  // Values registered after this runtime began were never saved for it, so they are left as they are.
  auto& statics = PerGameStatics();
  for (size_t i = 0; i < outerStatics_.size() && i < statics.size(); ++i) statics[i]->Restore(outerStatics_[i]);
  current_ = previous_;
  ObjectRegistry::SetCurrent(previous_ ? &previous_->registry_ : nullptr);
  ObjectHost::SetCurrent(previous_);
}

// Numbers are shared by the runtimes of the process, so a type keeps its slot from one runtime to
// the next.
size_t Runtime::NextSystemSlot() {
  static std::atomic<size_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

void Runtime::AddSystem(std::type_index id, size_t slot, std::unique_ptr<RuntimeSystem> system) {
  RuntimeSystem* raw = system.get();
  systems_.emplace(id, std::move(system));
  // A runtime may lack systems with lower slots: adding slot 5 to an empty table makes six
  // entries, the first five null.
  if (slot >= systemSlots_.size()) systemSlots_.resize(slot + 1, nullptr);
  systemSlots_[slot] = raw;
  systemOrder_.push_back(raw);
  // Stable, so systems of equal Order run in the order they were made.
  std::stable_sort(systemOrder_.begin(), systemOrder_.end(),
                   [](RuntimeSystem* a, RuntimeSystem* b) { return a->Order() < b->Order(); });
}

// ---- the frame -------------------------------------------------------------------------------------------------
void Runtime::Step() { Step(options_.fixedFrameTime); }

void Runtime::Step(float realDelta) {
  // The negated test also catches NaN. A bad delta gives a frame of zero length, which still runs
  // its callbacks.
  if (!(realDelta >= 0) || !std::isfinite(realDelta)) realDelta = 0;
  // 1. Time.
  time_.frameCount++;
  time_.realtimeSinceStartup += realDelta;
  // Only the real-time clock gets the full delta. With a maximum of 0.1 and a time scale of 0.5, a
  // 0.4 s frame adds 0.4 to realtimeSinceStartup, 0.1 to unscaledTime and 0.05 to time.
  float clamped = std::min(realDelta, time_.maximumDeltaTime);
  time_.unscaledDeltaTime = clamped;
  time_.unscaledTime += clamped;
  time_.deltaTime = clamped * time_.timeScale;
  time_.time += time_.deltaTime;

  // A copy, since a callback may make a system and so grow and re-sort systemOrder_. The new one
  // misses this frame's remaining calls except FixedStep and EndOfFrame, which take fresh copies.
  auto systems = systemOrder_;
  // 2. Input.
  for (auto* s : systems) s->BeginFrame();
  // 3. Start.
  RunStarts();
  // 4. Fixed steps, then Update.
  RunFixedSteps();
  WalkList(kUpdateList, [](Behaviour* b) { b->Update(); });
  // 5. Delayed calls and routines.
  RunInvokes();
  // This pass also serves Seconds, RealSeconds and Until waits.
  RunRoutines(WaitKind::NextFrame);
  // 6. Tweens and real-time delayed calls.
  for (auto* s : systems) s->AfterUpdate();
  // 7. LateUpdate.
  WalkList(kLateList, [](Behaviour* b) { b->LateUpdate(); });
  for (auto* s : systems) s->AfterLateUpdate();
  // 8. Render.
  for (auto* s : systems) s->Render();
  // 9. End of frame.
  RunRoutines(WaitKind::EndOfFrame);
  // Runs before the systems' EndOfFrame, so objects destroyed during the frame are gone by then;
  // the second call takes what those systems destroy.
  RunDestroys();
  // A scene activated here can make a system; the loop runs over the list as it stood.
  const auto atEnd = systemOrder_;
  for (auto* s : atEnd) s->EndOfFrame();
  RunDestroys();
  CompactLists();
  ReapRoutines();
  prefs_->Flush();
}

void Runtime::RunStarts() {
  // Grows while running: a Start may enable more behaviours, whose Start then runs in this same pass.
  for (size_t i = 0; i < starts_.size(); ++i) {
    Behaviour* b = starts_[i];
    if (!b) continue;
    // Emptied before Start runs, so a disable from inside Start finds no stale slot.
    starts_[i] = nullptr;
    b->startSlot_ = -1;
    if (!b->isActiveAndEnabled() || b->started_) continue;
    // Set before the call: a behaviour that is switched off and on again within its own Start goes
    // to the frame lists, not to a second Start.
    b->started_ = true;
    // Start may destroy its own behaviour; the Ref then reads as null, where b would dangle.
    Ref<Behaviour> alive(b);
    b->Start();
    // Frame callbacks begin once Start has run.
    if (alive && b->isActiveAndEnabled()) ListBehaviour(b);
  }
  starts_.clear();
}

// walking_ is a counter because a callback may set off another walk of the same list; joiners
// enter only when the outermost walk ends. The guard's destructor sees to that even if a callback
// throws.
template <class F>
void Runtime::WalkList(FrameList which, F&& call) {
  // The list stays where it is during the walk (leavers become null, joiners wait), so the loop reads each entry
  // and calls it, nothing more.
  struct Walk {
    Runtime& r;
    FrameList k;
    ~Walk() {
      if (--r.walking_[k] == 0) r.JoinWaiting(k);
    }
  } walk{*this, which};
  ++walking_[which];
  std::vector<Behaviour*>& list = lists_[which];
  // Entries are read at their turn, so a behaviour disabled earlier in this walk is no longer
  // called.
  for (Behaviour *const *it = list.data(), *const *end = it + list.size(); it != end; ++it)
    if (Behaviour* b = *it) call(b);
}

// Appending can move the list's storage, so this may run only when no walk of it is left. Null
// entries are behaviours that left while waiting.
void Runtime::JoinWaiting(FrameList which) {
  auto& waiting = joining_[which];
  auto& list = lists_[which];
  for (Behaviour* b : waiting) {
    if (!b) continue;
    b->frameSlots_[which] = static_cast<int32_t>(list.size());
    list.push_back(b);
  }
  waiting.clear();
}

// Turns the frame's scaled time into whole steps and carries the rest over: with a step of 0.02, a
// 0.05 s frame runs two steps and leaves 0.01 for the next. The step length is read once, so a
// change made during a step counts from the next frame.
void Runtime::RunFixedSteps() {
  if (restartFixedSteps_) {
    restartFixedSteps_ = false;
    // Drops the remainder of earlier frames; this frame's own delta is still added below.
    fixedAccumulator_ = 0;
  }
  fixedAccumulator_ += time_.deltaTime;
  const double step = time_.fixedDeltaTime;
  if (step <= 0) return;
  // A small tolerance keeps 50 steps in one second of 1/60 frames from losing one to rounding.
  while (fixedAccumulator_ + 1e-7 >= step) {
    fixedAccumulator_ -= step;
    // While this is set, Time::deltaTime and Time::time answer with the fixed step's values.
    time_.inFixedStep = true;
    time_.fixedTime += step;
    WalkList(kFixedList, [](Behaviour* b) { b->FixedUpdate(); });
    auto systems = systemOrder_;
    for (auto* s : systems) s->FixedStep(static_cast<float>(step));
    // Cleared before the routines run, so a routine resumed from a FixedStep wait reads the
    // frame's delta again.
    time_.inFixedStep = false;
    RunRoutines(WaitKind::FixedStep);
  }
}

// Slides live entries down over the nulls without changing their order and renews their slots: [A,
// null, C] becomes [A, C], and C's slot goes from 2 to 1. A list being walked is skipped and stays
// dirty for a later frame.
void Runtime::CompactLists() {
  for (int k = 0; k < 3; ++k) {
    if (!listDirty_[k] || walking_[k]) continue;
    listDirty_[k] = false;
    auto& list = lists_[k];
    size_t w = 0;
    for (Behaviour* b : list) {
      if (!b) continue;
      b->frameSlots_[k] = static_cast<int32_t>(w);
      list[w++] = b;
    }
    list.resize(w);
  }
}

namespace {
constexpr int32_t kNotListed = -1;
constexpr int32_t kJoining = -2;  // waiting in joining_ for the walk of that list to end
}  // namespace

void Runtime::ListBehaviour(Behaviour* b) {
  // Must stay in the order of the FrameList enum, since k indexes both.
  static constexpr uint8_t bits[3] = {kFixedUpdateCallback, kUpdateCallback, kLateUpdateCallback};
  const uint8_t callbacks = b->ExactType().FrameCallbacks();
  for (int k = 0; k < 3; ++k) {
    // A behaviour already listed or waiting is passed over, so calling this twice can't make it
    // run twice a frame.
    if (!(callbacks & bits[k]) || b->frameSlots_[k] != kNotListed) continue;
    if (walking_[k]) {
      b->frameSlots_[k] = kJoining;
      joining_[k].push_back(b);
    } else {
      b->frameSlots_[k] = static_cast<int32_t>(lists_[k].size());
      lists_[k].push_back(b);
    }
  }
}

// One that has already started rejoins at the end of its lists, behind those that stayed enabled.
// The slot test keeps one still waiting for Start from being queued again.
void Runtime::BehaviourEnabled(Behaviour* b) {
  if (b->started_) {
    ListBehaviour(b);
  } else if (b->startSlot_ < 0) {
    b->startSlot_ = static_cast<int32_t>(starts_.size());
    starts_.push_back(b);
  }
}

// Nulls entries instead of erasing them: a walk may be under way, and erasing would shift the
// slots of those behind.
void Runtime::BehaviourDisabled(Behaviour* b) {
  for (int k = 0; k < 3; ++k) {
    int32_t slot = b->frameSlots_[k];
    auto& list = lists_[k];
    // The slot is trusted only if the entry there really is b.
    if (slot >= 0 && static_cast<size_t>(slot) < list.size() && list[static_cast<size_t>(slot)] == b) {
      list[static_cast<size_t>(slot)] = nullptr;
      listDirty_[k] = true;
    } else if (slot == kJoining) {
      std::replace(joining_[k].begin(), joining_[k].end(), b, static_cast<Behaviour*>(nullptr));
    }
    b->frameSlots_[k] = kNotListed;
  }
  if (b->startSlot_ >= 0 && static_cast<size_t>(b->startSlot_) < starts_.size() && starts_[b->startSlot_] == b)
    starts_[b->startSlot_] = nullptr;
  b->startSlot_ = -1;
}

// Delayed calls stay pending here; only ComponentDestroyed cancels those as well.
void Runtime::BehaviourDeactivated(Behaviour* b) { StopRoutines(b, std::nullopt); }

void Runtime::ComponentDestroyed(Component* c) {
  auto* b = dynamic_cast<Behaviour*>(c);
  if (!b) return;
  BehaviourDisabled(b);
  CancelInvoke(b, std::nullopt);
  StopRoutines(b, std::nullopt);
}

// ---- destroy ---------------------------------------------------------------------------------------------------
void Runtime::ScheduleDestroy(Object* object, float delay) {
  if (!object || !object->IsAlive()) return;
  // No frame is played while editing, so a queued destroy would never come due.
  if (editing_) {
    ObjectLifecycle::DestroyNow(object);
    return;
  }
  // A NaN or infinite delay counts as no delay. With a positive one the object isn't marked as
  // pending and stays usable until it is due.
  if (delay <= 0 || !std::isfinite(delay)) {
    // The whole subtree reads as going from now on, so code that checks a component sees it too.
    if (auto* g = dynamic_cast<GameObject*>(object)) {
      g->VisitSubtree([](GameObject* x) {
        ObjectLifecycle::MarkDestroyPending(x);
        for (auto& c : x->Components()) ObjectLifecycle::MarkDestroyPending(c.get());
      });
    } else {
      ObjectLifecycle::MarkDestroyPending(object);
    }
    destroys_.push_back({Ref<Object>(object), -1.0});
  } else {
    // Due in scaled game time: a time scale of 0 holds the destroy back.
    destroys_.push_back({Ref<Object>(object), time_.time + delay});
  }
}

void Runtime::RunDestroys() {
  // Destroy callbacks may destroy more; those still go in this frame.
  for (int round = 0; round < 64 && !destroys_.empty(); ++round) {
    std::vector<Ref<Object>> due;
    std::vector<PendingDestroy> later;
    for (auto& d : destroys_) {
      if (d.due <= time_.time)
        due.push_back(d.target);
      else if (d.target)
        later.push_back(d);
    }
    // Put back before the callbacks run, so what they schedule lands in destroys_ and is seen by
    // the next round.
    destroys_ = std::move(later);
    if (due.empty()) break;
    // Destroying a parent may already have taken a later target, whose Ref then gives null.
    for (auto& r : due)
      if (Object* o = r.Get()) ObjectLifecycle::DestroyNow(o);
  }
}

// ---- delayed calls ---------------------------------------------------------------------------------------------
void Runtime::Invoke(Behaviour* b, std::string_view method, float delay, float repeatRate) {
  if (!b) return;
  if (!b->GetType().FindMethod(method)) {
    Log::Error("Trying to Invoke method: " + b->GetType().Name() + "." + std::string(method) + " couldn't be called.",
               b->name());
    return;
  }
  if (repeatRate >= 0 && repeatRate <= 0.00001f) {
    Log::Error("Invoke repeat rate has to be larger than 0.00001F", b->name());
    return;
  }
  if (!std::isfinite(delay)) delay = 0;
  // The order number settles ties between equal due times and tells RunInvokes which calls were
  // added during its pass.
  invokes_.push_back(
      {Ref<Behaviour>(b), std::string(method), time_.time + std::max(delay, 0.0f), repeatRate, ++invokeOrder_});
}

void Runtime::CancelInvoke(Behaviour* b, std::optional<std::string_view> method) {
  std::erase_if(invokes_,
                [&](const PendingInvoke& p) { return p.target.Get() == b && (!method || p.method == *method); });
}

bool Runtime::IsInvoking(const Behaviour* b, std::optional<std::string_view> method) const {
  for (auto& p : invokes_)
    if (p.target.Get() == b && (!method || p.method == *method)) return true;
  return false;
}

void Runtime::RunInvokes() {
  const uint64_t limit = invokeOrder_;  // calls added while this runs wait for the next frame
  std::vector<uint64_t> fired;
  while (true) {
    size_t best = SIZE_MAX;
    for (size_t i = 0; i < invokes_.size(); ++i) {
      const auto& p = invokes_[i];
      if (p.due > time_.time || p.order > limit) continue;
      // A repeating call fires at most once a frame, even if it is still overdue.
      if (std::find(fired.begin(), fired.end(), p.order) != fired.end()) continue;
      if (best == SIZE_MAX || p.due < invokes_[best].due ||
          (p.due == invokes_[best].due && p.order < invokes_[best].order))
        best = i;
    }
    if (best == SIZE_MAX) break;
    // A copy, since the method may change invokes_ while it runs.
    PendingInvoke call = invokes_[best];
    if (!call.target) {
      invokes_.erase(invokes_.begin() + static_cast<long>(best));
      continue;
    }
    if (call.repeat >= 0) {
      // Counts from the due time, not from now, so the rhythm doesn't drift: due at 1.0 with a
      // rate of 0.5 and fired at 1.1, it is next due at 1.5. Done before the call, so the method
      // can cancel its own repeat.
      invokes_[best].due += call.repeat;
      fired.push_back(call.order);
    } else {
      // Removed before the call, so the method sees itself as no longer pending and may schedule
      // itself again.
      invokes_.erase(invokes_.begin() + static_cast<long>(best));
    }
    call.target->CallMethod(call.method);
  }
}

// ---- routines --------------------------------------------------------------------------------------------------
RoutineHandle Runtime::StartRoutine(Behaviour* b, Routine&& routine, std::string_view method) {
  if (!b || routine.done()) return {};
  GameObject* g = b->gameObject();
  if (!g || !g->activeInHierarchy()) {
    Log::Error("Coroutine couldn't be started because the the game object '" + (g ? g->name() : std::string()) +
                   "' is inactive!",
               b->name());
    return {};
  }
  auto task = std::make_unique<Task>();
  task->id = ++lastRoutineId_;
  task->owner = b;
  task->method = std::string(method);
  task->root = std::move(routine);
  // Points into the heap-allocated Task, so it stays valid when tasks_ grows.
  task->root.handle().promise().task = &task->state;
  task->state.leaf = task->root.handle();
  Task* t = task.get();
  // Listed before its first run, so a stop issued from inside the routine finds it.
  tasks_.push_back(std::move(task));
  // Runs the routine up to its first wait before returning. A routine that ends at once is only
  // marked, so t can still be read below.
  Resume(*t);
  return RoutineHandle{t->id};
}

void Runtime::Resume(Task& t) {
  // Resumes nest when a routine starts another; restoring the outer one keeps ReapRoutines from
  // freeing a frame still on the stack.
  Task* outer = running_;
  running_ = &t;
  // A routine that suspends without recording a wait leaves None, which RunRoutines treats as
  // NextFrame.
  t.state.wait = {};
  auto leaf = t.state.leaf;
  leaf.resume();
  running_ = outer;
  // Stamped after the run: a routine started in Update of frame 10 that awaits NextFrame is passed
  // over by that frame's routine pass and goes on in frame 11.
  t.waitFrame = time_.frameCount;
  auto& p = t.root.handle().promise();
  if (t.root.done()) {
    // An exception that escaped the root routine is logged here, so it doesn't break off the frame
    // for the others.
    if (p.error) {
      try {
        std::rethrow_exception(p.error);
      } catch (const std::exception& e) {
        Log::Error(std::string("Routine ended with an error: ") + e.what(), t.owner ? t.owner->name() : "");
      } catch (...) {
        Log::Error("Routine ended with an error", t.owner ? t.owner->name() : "");
      }
      p.error = nullptr;
    }
    t.cancelled = true;
  }
}

void Runtime::RunRoutines(WaitKind kind) {
  // Fixed at the start: routines started during this pass wait for a later one.
  size_t n = tasks_.size();
  for (size_t i = 0; i < n && i < tasks_.size(); ++i) {
    Task* t = tasks_[i].get();
    if (t->cancelled) continue;
    const WaitState& w = t->state.wait;
    bool ready = false;
    switch (w.kind) {
      case WaitKind::None:
      case WaitKind::NextFrame: ready = kind == WaitKind::NextFrame && t->waitFrame < time_.frameCount; break;
      // No frame test here: Seconds{0} awaited during Update resumes in the same frame's pass.
      case WaitKind::Seconds: ready = kind == WaitKind::NextFrame && time_.time >= w.until; break;
      case WaitKind::RealSeconds: ready = kind == WaitKind::NextFrame && time_.realtimeSinceStartup >= w.until; break;
      // Likewise without a frame test, so a routine that begins this wait during Update resumes at
      // the end of that frame.
      case WaitKind::EndOfFrame: ready = kind == WaitKind::EndOfFrame; break;
      case WaitKind::FixedStep: ready = kind == WaitKind::FixedStep; break;
      case WaitKind::Until: ready = kind == WaitKind::NextFrame && w.predicate && w.predicate(); break;
    }
    if (ready && !t->cancelled) Resume(*t);
  }
  ReapRoutines();
}

// Erasing a Task destroys its root coroutine frame along with the locals it holds.
void Runtime::ReapRoutines() {
  if (running_) return;  // never free a frame that is on the stack
  std::erase_if(tasks_, [](const std::unique_ptr<Task>& t) { return t->cancelled; });
}

void Runtime::StopRoutine(Behaviour* b, RoutineHandle handle) {
  for (auto& t : tasks_)
    if (t->id == handle.id && t->owner.Get() == b) t->cancelled = true;
  ReapRoutines();
}

// Only marks at first: a routine that stops itself runs on to its next wait and is freed once no
// routine is running.
void Runtime::StopRoutines(Behaviour* b, std::optional<std::string_view> method) {
  for (auto& t : tasks_)
    if (t->owner.Get() == b && (!method || t->method == *method)) t->cancelled = true;
  ReapRoutines();
}

size_t Runtime::RunningRoutineCount() const {
  size_t n = 0;
  for (auto& t : tasks_)
    if (!t->cancelled) ++n;
  return n;
}

// ---- scenes ----------------------------------------------------------------------------------------------------
void Runtime::ForEachLoadedScene(const std::function<void(Scene&)>& fn) {
  // fn must not create or unload scenes, which would change scenes_ during this loop. The
  // persistent scene comes last.
  for (auto& s : scenes_)
    if (s->isLoaded()) fn(*s);
  fn(*persistent_);
}

// Doesn't make the scene active. The reference stays good until the scene is unloaded, because the
// vector holds pointers.
Scene& Runtime::CreateScene(const std::string& name, int buildIndex) {
  scenes_.push_back(std::make_unique<Scene>(name, buildIndex));
  return *scenes_.back();
}

void Runtime::UnloadScene(Scene& scene) {
  // Destroy callbacks may create objects in the scene that is going (the active one): those are destroyed in turn,
  // with their callbacks, so nothing the scene frees stays waiting for its Start. Callbacks that create without end
  // are cut off after a few rounds.
  constexpr int kRounds = 16;
  for (int round = 0; !scene.GetRootGameObjects().empty(); ++round) {
    std::vector<Ref<GameObject>> roots;
    for (GameObject* g : scene.GetRootGameObjects()) roots.emplace_back(g);
    if (round == kRounds) {
      Log::Error("Unloading scene '" + scene.name() + "': destroy callbacks keep creating objects; " +
                 std::to_string(roots.size()) + " freed without their callbacks");
      for (auto& g : roots)
        if (g) ObjectLifecycle::FreeWithoutCallbacks(g.Get());
      break;
    }
    // Last root first. A Ref emptied by an earlier root's callbacks is skipped.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
      if (GameObject* g = it->Get()) ObjectLifecycle::DestroyNow(g);
  }
  scene.SetLoaded(false);
  // The persistent scene isn't in scenes_ and stays allocated until the destructor frees it.
  if (&scene == persistent_.get()) return;
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
  if (it == scenes_.end()) return;
  // Keeps the scene alive until active_ has moved off it; once this returns, the caller's
  // reference is dangling.
  std::unique_ptr<Scene> gone = std::move(*it);
  scenes_.erase(it);
  if (active_ == gone.get()) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

void Runtime::SetActiveScene(Scene& scene) { active_ = &scene; }

// ---- application -----------------------------------------------------------------------------------------------
namespace {
// Every awake component of the loaded scenes, taken before any callback runs: a callback may change the tree.
std::vector<Ref<Component>> AwakeComponents(Runtime& r) {
  std::vector<Ref<Component>> out;
  r.ForEachLoadedScene([&](Scene& s) {
    s.ForEachObject([&](GameObject* g) {
      for (auto& c : g->Components())
        if (c->IsAwake()) out.emplace_back(c.get());
    });
  });
  return out;
}
}  // namespace

void Runtime::Quit() {
  if (quitRequested_) return;
  // Set first, so a Quit called from one of the callbacks below returns at once. Step doesn't look
  // at it; whoever drives the frames asks QuitRequested.
  quitRequested_ = true;
  for (auto& ref : AwakeComponents(*this))
    if (Component* c = ref.Get()) c->OnApplicationQuit();
  auto systems = systemOrder_;
  for (auto* s : systems) s->ApplicationQuit();
  onQuit.Invoke();
  // Last, so preferences set by the quit callbacks are written too.
  prefs_->Flush();
}

// Records the state and tells listeners, even if it hasn't changed. Step doesn't read paused_, so
// holding back frames is up to the caller.
void Runtime::SetPaused(bool paused) {
  paused_ = paused;
  for (auto& ref : AwakeComponents(*this))
    if (Component* c = ref.Get()) c->OnApplicationPause(paused);
  auto systems = systemOrder_;
  for (auto* s : systems) s->ApplicationPause(paused);
  onPause.Invoke(paused);
  prefs_->Flush();
}

void Runtime::SetFocused(bool focused) {
  focused_ = focused;
  for (auto& ref : AwakeComponents(*this))
    if (Component* c = ref.Get()) c->OnApplicationFocus(focused);
  onFocus.Invoke(focused);
}

// ---- Time ------------------------------------------------------------------------------------------------------
namespace {
// Gives null without a runtime, so the Time functions fall back to defaults where Runtime::Current
// would abort.
TimeState* Clock() {
  Runtime* r = Runtime::TryCurrent();
  return r ? &r->Clock() : nullptr;
}
}  // namespace

float Time::deltaTime() {
  auto* c = Clock();
  if (!c) return 0;
  return c->inFixedStep ? c->fixedDeltaTime : c->deltaTime;
}
float Time::unscaledDeltaTime() {
  auto* c = Clock();
  return c ? c->unscaledDeltaTime : 0;
}
float Time::time() {
  auto* c = Clock();
  return c ? static_cast<float>(c->inFixedStep ? c->fixedTime : c->time) : 0;
}
// Stays on frame time even in a fixed step, unlike time(). Seconds waits take their deadline from
// it, and RunRoutines compares them with that same clock.
double Time::timeAsDouble() {
  auto* c = Clock();
  return c ? c->time : 0;
}
float Time::unscaledTime() {
  auto* c = Clock();
  return c ? static_cast<float>(c->unscaledTime) : 0;
}
float Time::realtimeSinceStartup() {
  auto* c = Clock();
  return c ? static_cast<float>(c->realtimeSinceStartup) : 0;
}
double Time::realtimeSinceStartupAsDouble() {
  auto* c = Clock();
  return c ? c->realtimeSinceStartup : 0;
}
float Time::fixedDeltaTime() {
  auto* c = Clock();
  return c ? c->fixedDeltaTime : 0.02f;
}
void Time::SetFixedDeltaTime(float s) {
  // Zero, negative, NaN and infinite values are ignored without a message.
  if (auto* c = Clock(); c && s > 0 && std::isfinite(s)) c->fixedDeltaTime = s;
}
float Time::fixedTime() {
  auto* c = Clock();
  return c ? static_cast<float>(c->fixedTime) : 0;
}
float Time::timeScale() {
  auto* c = Clock();
  return c ? c->timeScale : 1;
}
void Time::SetTimeScale(float scale) {
  auto* c = Clock();
  if (!c) return;
  if (!std::isfinite(scale) || scale < 0) {
    Log::Error("Time scale must be a number from 0 to 100");
    return;
  }
  // Larger values are cut, not refused: 250 becomes 100.
  c->timeScale = std::min(scale, 100.0f);
}
int Time::frameCount() {
  auto* c = Clock();
  return c ? static_cast<int>(c->frameCount) : 0;
}
float Time::maximumDeltaTime() {
  auto* c = Clock();
  return c ? c->maximumDeltaTime : 1.0f / 3.0f;
}
void Time::SetMaximumDeltaTime(float s) {
  // NaN fails the test, while infinity passes and lifts the limit on frame time.
  if (auto* c = Clock(); c && s > 0) c->maximumDeltaTime = s;
}

}  // namespace engine
