/*
 * Emits, moves and draws flat particle sprites. The late update passes the frame's time to
 * Simulate, which ages, moves and removes the living particles first, then cuts the elapsed time
 * into cycle intervals whose bursts and rate call SpawnOne. Play, Stop and Pause mostly set flags
 * and clocks that the next Simulate reads; cyclesDone_ marks a one-shot that has finished emitting
 * but may still have particles out. Draw turns the visible particles into quads sent in one call.
 */
#include "engine/render/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

// ---------------------------------------------------------------- value types

float MinMax::Pick() const { return min == max ? min : Random::Range(min, max); }

// Equal ends take no number from Random, so turning a constant colour into a range shifts the
// later draws of a seeded run.
Color ColorRange::Pick() const { return a == b ? a : Color::Lerp(a, b, Random::Value()); }

// Keys must rise in t; outside them the end values hold. Keys (0, 1) and (1, 0) give 0.75 at t =
// 0.25. Two keys at the same t make a step: the earlier value at t itself, the later one just past
// it.
float Curve::Evaluate(float t) const {
  if (keys.empty()) return 1;
  if (t <= keys.front().t) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].t) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      return b.t > a.t ? Lerp(a.value, b.value, (t - a.t) / (b.t - a.t)) : b.value;
    }
  return keys.back().value;
}

Color Gradient::Evaluate(float t) const {
  if (keys.empty()) return Color::White();
  if (t <= keys.front().t) return keys.front().color;
  for (size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].t) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      return b.t > a.t ? Color::Lerp(a.color, b.color, (t - a.t) / (b.t - a.t)) : b.color;
    }
  return keys.back().color;
}

namespace {
Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The plane a particle effect lives in: the node's world position, the turns about z and the
// x and y scales of the node and its parents. Turns about x and y are left out: an effect is a
// flat spray facing the camera, so a node tipped by 90 degrees still sprays as it would upright.
Affine2 EffectPlane(const Node& node) {
  float degrees = 0;
  Vec2 scale{1, 1};
  for (const Node* n = &node; n; n = n->parent()) {
    degrees += n->localEulerAngles().z;
    scale = {scale.x * n->localScale().x, scale.y * n->localScale().y};
  }
  const float rad = degrees * kDeg2Rad, c = std::cos(rad), s = std::sin(rad);
  const Vec3 p = node.position();
  // The scale acts on the effect's own axes before the summed turn: 90 degrees with scale (2, 1)
  // gives {0, 2, -1, 0}, so x points up at double length.
  return {c * scale.x, s * scale.x, -s * scale.y, c * scale.y, p.x, p.y};
}

// A soft white dot, the look of particles without a sprite.
std::shared_ptr<Sprite> DefaultDot() {
  static std::shared_ptr<Sprite> dot = [] {
    constexpr int n = 32;
    auto t = Texture::Create(n, n);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
        const float d = std::sqrt(dx * dx + dy * dy);
        // Solid out to 0.6 of the radius, then smoothed down to 0 at the rim; at 0.8 the alpha is
        // about half.
        const float a = Clamp01((1.0f - d) * 2.5f);
        t->SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(a * a * (3 - 2 * a) * 255.0f + 0.5f)});
      }
    return Sprite::FromTexture(t, "ParticleDot");
  }();
  return dot;
}
}  // namespace

// ---------------------------------------------------------------- ParticleSystem

ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : WorldView(o),
      duration(o.duration),
      loop(o.loop),
      startDelay(o.startDelay),
      playOnStart(o.playOnStart),
      startLifetime(o.startLifetime),
      startSpeed(o.startSpeed),
      startSize(o.startSize),
      startRotation(o.startRotation),
      startColor(o.startColor),
      gravity(o.gravity),
      maxParticles(o.maxParticles),
      useUnscaledTime(o.useUnscaledTime),
      space(o.space),
      rateOverTime(o.rateOverTime),
      bursts(o.bursts),
      shape(o.shape),
      radius(o.radius),
      boxSize(o.boxSize),
      coneAngle(o.coneAngle),
      emitFromEdge(o.emitFromEdge),
      sizeOverLifetime(o.sizeOverLifetime),
      colorOverLifetime(o.colorOverLifetime),
      sprite(o.sprite),
      blend(o.blend) {}

// Runs f on this system first, then on those under the node's children; a return inside f ends
// just that system's turn.
template <class F>
void ParticleSystem::ForTree(bool withChildren, F f) {
  f(*this);
  if (!withChildren || !node()) return;
  for (auto& child : node()->children())
    for (ParticleSystem* p : child->GetAllInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::OnEnable() {
  if (playOnStart) Play(false);
}

void ParticleSystem::OnLateUpdate() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    if (p.paused_) {
      p.paused_ = false;
      return;
    }
    // A one-shot that has finished emitting may start over while its old particles are still out.
    if (p.playing_ && !p.cyclesDone_) return;
    p.playing_ = true;
    p.cyclesDone_ = false;
    p.cycleTime_ = 0;
    p.emitCarry_ = 0;
    p.delayLeft_ = p.startDelay;
  });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  ForTree(withChildren, [clear](ParticleSystem& p) {
    p.playing_ = false;
    // A pause left on would freeze the remaining particles, as Simulate returns early on it.
    p.paused_ = false;
    p.cyclesDone_ = false;
    if (clear) p.particles_.clear();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Pause(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    // An idle, empty system is not paused, or the next Play would merely lift the pause without
    // starting it.
    if (p.playing_ || !p.particles_.empty()) p.paused_ = true;
  });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) SpawnOne();
}

bool ParticleSystem::isEmitting() const { return playing_ && !paused_ && !cyclesDone_; }

bool ParticleSystem::IsAlive(bool withChildren) const {
  if ((playing_ && !cyclesDone_) || !particles_.empty()) return true;
  if (!withChildren || !node()) return false;
  for (auto& child : node()->children())
    for (ParticleSystem* p : child->GetAllInChildren<ParticleSystem>())
      if (p->IsAlive(false)) return true;
  return false;
}

void ParticleSystem::Simulate(float dt) {
  if (paused_ || dt < 0) return;
  // Age and move the living particles.
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position: with gravity 10 and dt 0.1 a resting particle reaches -1
    // and moves by -0.1 in the same step. In local space this is the node's down and turns with
    // it.
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (playing_ && !cyclesDone_) {
    float d = dt;
    // Time left over after the delay enters the cycle: delay 0.3 and dt 0.5 emit for 0 to 0.2.
    if (delayLeft_ > 0) {
      const float used = std::min(delayLeft_, d);
      delayLeft_ -= used;
      d -= used;
    }
    if (delayLeft_ <= 0 && d > 0) {
      float t0 = cycleTime_, t1 = cycleTime_ + d;
      // With a length of zero, t1 would not shrink in the loop below.
      const float len = std::max(duration, 1e-3f);
      // A step crossing the cycle's end is cut there: duration 1, cycle time 0.9 and d 0.3 emit
      // for 0.9 to 1, then 0 to 0.2. The cap holds one huge step to 1000 cycles and drops the
      // rest.
      for (int guard = 0; guard < 1000; ++guard) {
        if (t1 < len) {
          EmitBetween(t0, t1);
          cycleTime_ = t1;
          break;
        }
        EmitBetween(t0, len);
        if (!loop) {
          cyclesDone_ = true;
          cycleTime_ = len;
          break;
        }
        t1 -= len;
        t0 = 0;
        cycleTime_ = 0;
      }
    } else if (delayLeft_ <= 0 && cycleTime_ == 0 && d == 0) {
      EmitBetween(0, 0);  // bursts at time 0 of a zero-length first step
    }
  }
  // A finished one-shot counts as playing until its last particle is gone.
  if (cyclesDone_ && particles_.empty()) {
    playing_ = false;
    cyclesDone_ = false;
  }
}

void ParticleSystem::EmitBetween(float t0, float t1) {
  // Bursts due in [t0, t1) (a burst at 0 also on an empty first interval).
  for (const Burst& b : bursts) {
    const int cycles = b.cycles > 0 ? b.cycles : 1 << 20;
    for (int c = 0; c < cycles; ++c) {
      const float bt = b.time + static_cast<float>(c) * std::max(b.interval, 1e-4f);
      // Repeats do not run into the next cycle: time 0, interval 0.25, cycles 0 and duration 1
      // fire at 0, 0.25, 0.5 and 0.75.
      if (bt >= std::max(duration, 1e-3f) && c > 0) break;
      if (bt > t1) break;
      // The end is left out because the next interval starts there; a burst on the border would
      // otherwise fire twice.
      if ((bt >= t0 && bt < t1) || (bt == 0 && t0 == 0 && t1 == 0)) {
        const int n = static_cast<int>(std::lround(b.count.Pick()));
        for (int i = 0; i < n; ++i) SpawnOne();
      }
    }
  }
  if (rateOverTime > 0 && t1 > t0) {
    // Fractions carry over between steps: a rate of 10 at 0.04 s adds 0.4 a step, so the third
    // step spawns one and keeps 0.2.
    emitCarry_ += rateOverTime * (t1 - t0);
    const int n = static_cast<int>(std::floor(emitCarry_));
    emitCarry_ -= static_cast<float>(n);
    for (int i = 0; i < n; ++i) SpawnOne();
  }
}

void ParticleSystem::SpawnOne() {
  // Particles over the limit are dropped, not queued for later.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Vec2 pos{}, dir{0, 1};
  switch (shape) {
    case EmitShape::Point: {
      const float a = Random::Range(0.0f, 2 * kPi);
      dir = {std::cos(a), std::sin(a)};
      break;
    }
    case EmitShape::Circle: {
      const float a = Random::Range(0.0f, 2 * kPi);
      // The square root spreads particles evenly over the area: a draw of 0.25 gives half the
      // radius, and that inner disc is a quarter of the whole.
      const float rr = emitFromEdge ? radius : radius * std::sqrt(Random::Value());
      dir = {std::cos(a), std::sin(a)};
      pos = dir * rr;
      break;
    }
    case EmitShape::Box:
      pos = {Random::Range(-0.5f, 0.5f) * boxSize.x, Random::Range(-0.5f, 0.5f) * boxSize.y};
      break;
    case EmitShape::Cone: {
      // Spread from a line across the base: the further out, the more the direction leans out.
      const float x = Random::Range(-1.0f, 1.0f);
      pos = {x * radius, 0};
      // A positive angle leans left, hence -x: at x = 1 and coneAngle 25 the direction is about
      // (0.42, 0.91), outward on the right. Without a radius there is no offset to follow, so the
      // angle is drawn on its own.
      const float a = (radius > 0 ? -x : Random::Range(-1.0f, 1.0f)) * coneAngle * kDeg2Rad;
      dir = {-std::sin(a), std::cos(a)};
      break;
    }
  }
  Particle p;
  // Draw divides age by lifetime, so it must stay above zero.
  p.lifetime = std::max(startLifetime.Pick(), 1e-4f);
  const float speed = startSpeed.Pick();
  p.size = startSize.Pick();
  p.rotation = startRotation.Pick();
  p.color = startColor.Pick();
  if (space == SimulationSpace::World && node()) {
    const Affine2 m = EffectPlane(*node());
    p.position = m.Apply(pos);
    // Normalizing keeps the node's scale out of the speed; it still spreads the start positions.
    p.velocity = m.ApplyVector(dir).Normalized() * speed;
  } else {
    p.position = pos;
    p.velocity = dir * speed;
  }
  particles_.push_back(p);
}

void ParticleSystem::Draw(Renderer& r, const Affine2& worldToTarget) {
  if (particles_.empty()) return;
  const Affine2 m = space == SimulationSpace::World ? worldToTarget : worldToTarget * EffectPlane(*node());
  std::shared_ptr<Sprite> look = sprite ? sprite : DefaultDot();
  const float scale = std::max(m.ScaleX(), m.ScaleY());
  float largest = 0;
  for (const Particle& p : particles_) largest = std::max(largest, p.size);
  // This size only grows, so the resting size asked of the sprite does not shrink as large
  // particles die.
  largestDrawn_ = std::max(largestDrawn_, largest);
  SpriteFrame f = look->FrameFor(largest * scale, largest * scale, largestDrawn_ * scale, largestDrawn_ * scale);
  if (!f.texture) return;
  // Room for the worst case, a five-point fan per particle; nv and ni count what is really used.
  verts_.resize(particles_.size() * 5);
  idx_.resize(particles_.size() * 12);
  size_t nv = 0, ni = 0;
  for (const Particle& p : particles_) {
    const float t = p.age / p.lifetime;
    const float half = p.size * sizeOverLifetime.Evaluate(t) * 0.5f;
    const Color c = Mul(p.color, colorOverLifetime.Evaluate(t));
    if (half <= 0 || c.a <= 0) continue;
    const float rad = p.rotation * kDeg2Rad;
    const Vec2 ax{std::cos(rad) * half, std::sin(rad) * half};
    const Vec2 ay{-ax.y, ax.x};
    const int b = static_cast<int>(nv);
    verts_[nv++] = {m.Apply(p.position - ax - ay), c, {f.uvMin.x, f.uvMin.y}};
    verts_[nv++] = {m.Apply(p.position + ax - ay), c, {f.uvMax.x, f.uvMin.y}};
    verts_[nv++] = {m.Apply(p.position + ax + ay), c, {f.uvMax.x, f.uvMax.y}};
    verts_[nv++] = {m.Apply(p.position - ax + ay), c, {f.uvMin.x, f.uvMax.y}};
    const Vec2 e = m.ApplyVector(ax);
    if (std::fabs(e.x) < 1e-3f * std::fabs(e.y)) {
      // Turned by 90 or 270 degrees: drawn around a centre point (see Renderer::DrawQuad).
      verts_[nv++] = {m.Apply(p.position), c, (f.uvMin + f.uvMax) * 0.5f};
      for (int k : {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0}) idx_[ni++] = b + k;
    } else {
      for (int k : {0, 1, 2, 0, 2, 3}) idx_[ni++] = b + k;
    }
  }
  if (ni == 0) return;
  r.DrawGeometry(f.texture, verts_.data(), static_cast<int>(nv), idx_.data(), static_cast<int>(ni), blend);
}

}  // namespace engine
