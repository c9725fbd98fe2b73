/*
 * Plays skeleton animations on numbered tracks, each with a current entry and a queue. Setting or
 * adding an entry only changes this state; Update moves the clocks and promotes due entries, and
 * Apply turns the result into a pose without changing the tracks. An entry's clock may be
 * negative, meaning that it is current but still waiting to start.
 */
#include "engine/anim/AnimationTracks.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine::anim {

float TrackItem::animationTime() const {
  const float d = duration();
  const float t = std::max(0.0f, trackTime_);
  // Returns before fmod, which would give NaN for a zero duration.
  if (d <= 0) return 0;
  if (loop_) return std::fmod(t, d);
  return std::min(t, d);
}

AnimationTracks::AnimationTracks(std::shared_ptr<const SkeletonModel> model) : model_(std::move(model)) {
  if (!model_) model_ = std::make_shared<SkeletonModel>();
}

std::shared_ptr<TrackItem> AnimationTracks::Make(std::string_view name, bool loop) const {
  const SkeletonClip* clip = model_->FindAnimation(name);
  if (!clip) {
    Log::Write("Skeleton '" + model_->name + "' has no animation '" + std::string(name) + "'");
    return nullptr;
  }
  auto e = std::make_shared<TrackItem>();
  e->model_ = model_;
  e->animation_ = clip;
  e->loop_ = loop;
  return e;
}

// Growing the vector moves the tracks, so earlier Track references become invalid. Callers reject
// negative indices first.
AnimationTracks::Track& AnimationTracks::At(int track) {
  if (track >= static_cast<int>(tracks_.size())) tracks_.resize(track + 1);
  return tracks_[track];
}

// A positive time is how late the entry starts, and the blend is advanced by it too: 0.05 s late
// with a 0.2 s mix begins a quarter of the way in. If the lateness covers the whole mix, there is
// no blend.
void AnimationTracks::Start(Track& t, std::shared_ptr<TrackItem> next, float time) {
  next->trackTime_ = time;
  next->mixTime_ = std::max(0.0f, time);
  next->mixDuration_ = defaultMix;
  if (t.current && defaultMix > 0 && next->mixTime_ < defaultMix) {
    t.current->mixingFrom_.reset();  // blend from one pose only, not a chain
    next->mixingFrom_ = t.current;
  }
  t.current = std::move(next);
}

std::shared_ptr<TrackItem> AnimationTracks::SetAnimation(int track, std::string_view name, bool loop) {
  if (track < 0) return nullptr;
  // Looked up before the track is touched, so an unknown name leaves the current entry and queue
  // as they were.
  auto e = Make(name, loop);
  if (!e) return nullptr;
  Track& t = At(track);
  t.queue.clear();
  Start(t, e, 0);
  return e;
}

std::shared_ptr<TrackItem> AnimationTracks::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  if (track < 0) return nullptr;
  auto e = Make(name, loop);
  if (!e) return nullptr;
  Track& t = At(track);
  if (!t.current) {
    Start(t, e, delay > 0 ? -delay : 0);
    return e;
  }
  // Turns the delay into a time on the previous entry's clock. A looping 2 s entry at 5 s is in
  // its third pass, so end is 6, and a delay of -0.5 gives 5.5. Behind a queued entry, end is
  // simply that entry's duration.
  if (delay <= 0) {
    const TrackItem& last = t.queue.empty() ? *t.current : *t.queue.back();
    const float d = last.duration();
    float end = d;
    if (t.queue.empty()) {
      const float played = std::max(0.0f, last.trackTime_);
      if (last.loop_ && d > 0)
        end = d * (1 + std::floor(played / d));
      else
        end = std::max(d, played);
    }
    delay = std::max(0.0f, end + delay);
  }
  e->delay_ = delay;
  t.queue.push_back(e);
  return e;
}

std::shared_ptr<TrackItem> AnimationTracks::GetCurrent(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
  return tracks_[track].current;
}

std::vector<std::shared_ptr<TrackItem>> AnimationTracks::Queue(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return {};
  return {tracks_[track].queue.begin(), tracks_[track].queue.end()};
}

void AnimationTracks::ClearTrack(int track) {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
  tracks_[track] = Track{};
}

void AnimationTracks::ClearTracks() { tracks_.clear(); }

void AnimationTracks::Update(float seconds) {
  const float dt = seconds * timeScale;
  for (Track& t : tracks_) {
    if (!t.current) continue;
    TrackItem& cur = *t.current;
    const float step = dt * cur.timeScale;
    if (cur.mixingFrom_) {
      cur.mixingFrom_->trackTime_ += dt * cur.mixingFrom_->timeScale;
      // The blend runs on the tracks' time alone; an entry's own timeScale changes its playback
      // but not the length of its fade.
      cur.mixTime_ += dt;
      if (cur.mixTime_ >= cur.mixDuration_) cur.mixingFrom_.reset();
    }
    cur.trackTime_ += step;
    // Entries whose start is due begin, with the time past their start.
    for (int guard = 0; guard < 64 && !t.queue.empty(); ++guard) {
      // Fetched anew on each pass because Start replaces the current entry, so one long update can
      // run through several short ones. An entry due at 1 s when the clock reads 1.05 starts at
      // 0.05, which keeps the lateness from adding up.
      TrackItem& now = *t.current;
      if (now.trackTime_ < t.queue.front()->delay_) break;
      auto next = t.queue.front();
      t.queue.pop_front();
      Start(t, next, now.trackTime_ - next->delay_);
    }
  }
}

void AnimationTracks::Apply(Skeleton& skeleton) const {
  skeleton.SetToSetupPose();
  const SkeletonModel& model = skeleton.model();
  Pose from, to;
  for (const Track& t : tracks_) {
    if (!t.current || t.current->trackTime_ < 0) continue;
    const TrackItem& cur = *t.current;
    if (cur.mixingFrom_ && cur.mixDuration_ > 0 && cur.mixTime_ < cur.mixDuration_) {
      // Both sides of the blend start from the pose the lower tracks left, so neither contains the
      // other's changes.
      from = skeleton.pose;
      cur.mixingFrom_->animation_->Apply(model, cur.mixingFrom_->trackTime_, cur.mixingFrom_->loop_, from);
      to = skeleton.pose;
      cur.animation_->Apply(model, cur.trackTime_, cur.loop_, to);
      Pose::Mix(from, to, cur.mixTime_ / cur.mixDuration_, skeleton.pose);
    } else {
      cur.animation_->Apply(model, cur.trackTime_, cur.loop_, skeleton.pose);
    }
  }
}

}  // namespace engine::anim
