#pragma once
// Tracks of skeleton animations: each track plays one animation at a time and holds a queue of
// the ones to follow. Higher tracks are applied over lower ones.
//
//   tracks.SetAnimation(0, "Idle", true);          // replaces what plays AND what is queued
//   tracks.AddAnimation(0, "Looking_Left", true);  // begins when Idle has played through once
//   tracks.AddAnimation(0, "Idle", true, 0.5f);    // begins 0.5 s after Looking_Left began
//
// AddAnimation's delay: 0 (or less) means "when the entry before it has played through once"
// (plus the delay; for a looping entry already playing, at the end of the pass it is in);
// above 0 it is the seconds after the entry before it began. On an empty track the entry starts
// at once (after `delay` when that is above 0).
// A name the model does not have is logged and changes nothing (the call returns null).
// A looping entry plays again and again; one that does not loop holds its last pose until the
// next entry begins or something replaces it.
// With defaultMix above 0, a new entry blends in from the pose of the entry it follows over that
// many seconds.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Skeleton.h"

namespace engine::anim {

class TrackItem {
 public:
  const SkeletonClip& animation() const { return *animation_; }
  const std::string& name() const { return animation_->name; }
  bool loop() const { return loop_; }
  // Seconds since the entry began (negative while it waits for its start delay).
  float trackTime() const { return trackTime_; }
  // For a queued entry: seconds after the entry before it began at which it begins.
  float delay() const { return delay_; }
  float duration() const { return animation_->duration(); }
  // True once it has played through at least once.
  bool complete() const { return trackTime_ >= duration(); }
  // Time within the animation: wrapped for a looping entry, else held at its end.
  float animationTime() const;
  // Speed of this entry (multiplied with the tracks' timeScale).
  float timeScale = 1;

 private:
  friend class AnimationTracks;
  std::shared_ptr<const SkeletonModel> model_;  // keeps animation_ alive
  const SkeletonClip* animation_ = nullptr;
  bool loop_ = false;
  float delay_ = 0;
  float trackTime_ = 0;
  float mixDuration_ = 0, mixTime_ = 0;
  std::shared_ptr<TrackItem> mixingFrom_;
};

class AnimationTracks {
 public:
  explicit AnimationTracks(std::shared_ptr<const SkeletonModel> model);

  std::shared_ptr<TrackItem> SetAnimation(int track, std::string_view name, bool loop);
  std::shared_ptr<TrackItem> AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
  // What plays on a track (null when nothing does) and what waits behind it.
  std::shared_ptr<TrackItem> GetCurrent(int track) const;
  std::vector<std::shared_ptr<TrackItem>> Queue(int track) const;
  // Empties a track (and its queue); the figure goes back towards its setup pose on it.
  void ClearTrack(int track);
  void ClearTracks();

  // Advances every track by `seconds` x timeScale and starts queued entries that are due.
  void Update(float seconds);
  // Poses the skeleton: setup pose, then each track's animation over the one below.
  void Apply(Skeleton& skeleton) const;

  float timeScale = 1;
  float defaultMix = 0;

 private:
  struct Track {
    std::shared_ptr<TrackItem> current;
    std::deque<std::shared_ptr<TrackItem>> queue;
  };
  std::shared_ptr<TrackItem> Make(std::string_view name, bool loop) const;
  Track& At(int track);
  void Start(Track& t, std::shared_ptr<TrackItem> next, float time);

  std::shared_ptr<const SkeletonModel> model_;
  std::vector<Track> tracks_;
};

}  // namespace engine::anim
