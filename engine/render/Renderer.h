#pragma once
// The drawing API used by cameras, world views and the interface layer.
//
// Everything is drawn onto the current target (the screen or an offscreen picture) in target
// pixels (x right, y down, origin top-left). Callers describe where local geometry goes with an
// Affine2 that maps local units (x right, y up) to target pixels; cameras provide the world part
// (Camera::WorldToTargetTransform) and nodes their own (Affine2::FromNode).
//
// Drawing happens in Phase::Draw, only while a Display is open. Each frame the display clears the
// screen and runs, in ascending depth, every enabled camera (world views it sees, then the camera
// hooks) and every draw pass; at equal depth cameras come first, then passes by key.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Camera;
class Node;
struct TextImage;

// p' = (a*x + c*y + tx, b*x + d*y + ty)
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // (this * o).Apply(p) == this->Apply(o.Apply(p))
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine2 Inverse() const;  // identity when singular
  float ScaleX() const { return std::sqrt(a * a + b * b); }
  float ScaleY() const { return std::sqrt(c * c + d * d); }
  static Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine2 Scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  // The x/y part of a 3D matrix (z is dropped).
  static Affine2 FromMatrix(const Mat4& m) { return {m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13]}; }
  // The node's local-to-world transform in the plane.
  static Affine2 FromNode(const Node& node);
};

// A vertex of raw geometry: position in target pixels, colour, uv (bottom-up, see Sprite.h).
struct Vertex {
  Vec2 position;
  Color color = Color::White();
  Vec2 uv;
};

enum class BlendMode { Alpha, Additive };

// A pixel rectangle of the target (x, y from the top-left).
struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  PixelRect Intersect(const PixelRect& o) const;
};

// A rectangle in local units (x, y = bottom-left, y up).
struct UnitRect {
  float x = 0, y = 0, w = 0, h = 0;
};

class Renderer {
 public:
  explicit Renderer(SDL_Renderer* sdl);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The renderer drawing now (inside Phase::Draw or a capture), else null.
  static Renderer* current();

  SDL_Renderer* sdl() const { return sdl_; }
  // Pixel size of the current target.
  int targetWidth() const { return targetW_; }
  int targetHeight() const { return targetH_; }
  // Pixels per interface unit of the current target (Screen::scale() for the screen).
  float pixelScale() const { return pixelScale_; }
  // The pixels `units` cover on this target at rest (unscaled by their nodes), the size a picture
  // keeps through a pop-in; zero when that would be far larger than the target, as for art drawn
  // through a small scale at rest (a picture's own pixels shown as a hundredth of a world unit),
  // where only the size drawn tells.
  Vec2 RestPixels(Vec2 units) const;

  // ---- primitives
  // Triangles (three indices each). Null texture: flat colour.
  void DrawGeometry(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                    BlendMode blend = BlendMode::Alpha);
  // A textured rectangle of local units, uv from uvMin to uvMax.
  void DrawQuad(Texture* texture, const Affine2& localToTarget, UnitRect rect, Vec2 uvMin, Vec2 uvMax, Color tint,
                BlendMode blend = BlendMode::Alpha);
  void FillRect(const Affine2& localToTarget, UnitRect rect, Color color);
  // Fills a rectangle of target pixels.
  void FillPixels(PixelRect rect, Color color);
  // Clears the whole target (the clip rectangle does not apply).
  void Clear(Color color);

  // ---- sprites
  // At its own size around its pivot, optionally mirrored.
  void DrawSprite(Sprite& sprite, const Affine2& localToTarget, Color tint, bool flipX = false, bool flipY = false,
                  BlendMode blend = BlendMode::Alpha);
  // Stretched over a local rectangle.
  void DrawSpriteRect(Sprite& sprite, const Affine2& localToTarget, UnitRect rect, Color tint);
  // Nine-slice over a local rectangle: corners keep the sprite's border size (shrunk when the
  // rectangle is smaller than the borders), edges and centre stretch. Sprites without a border
  // are drawn stretched.
  void DrawSpriteSliced(Sprite& sprite, const Affine2& localToTarget, UnitRect rect, Color tint);
  // Text made by Text::Render, its top-left corner at the local point `topLeft`, tinted.
  void DrawText(const TextImage& text, const Affine2& localToTarget, Vec2 topLeft, Color tint);

  // ---- clipping (target pixels). Push intersects with the clip in force.
  void PushClip(PixelRect rect);
  void PopClip();
  bool clipped() const { return !clips_.empty(); }

  // ---- used by the display and captures
  void BeginTarget(int width, int height, float pixelScale);
  // Statistics of the frame: draw calls issued since BeginTarget.
  int drawCalls() const { return drawCalls_; }
  // ---- frames kept as lists (how the display draws only what changed)
  // Between BeginList and EndList the primitives are kept in a list instead of drawn; EndList
  // leaves out the ones hidden under opaque ones drawn after them.
  void BeginList();
  void EndList();
  bool listing() const;
  // Whole pixels of the target whose colour differs between the kept list and the one drawn
  // before it (the whole target when there was none); empty when both draw the same picture.
  PixelRect Changed() const;
  // The same as a few pieces apart (at most eight, whole pixels): a changed thing far from
  // another is not drawn again with all that lies between them. Together they cover Changed().
  std::vector<PixelRect> ChangedAreas() const;
  // Draws the kept list clipped to `area` (neighbouring primitives of one picture and blending
  // go out in one call) and keeps it as the list drawn.
  void DrawList(PixelRect area);
  // The same over each of the pieces (the whole list drawn in each, clipped to it).
  void DrawList(const std::vector<PixelRect>& areas);
  // Forgets the list drawn before (the next Changed is the whole target).
  void ForgetDrawn();
  struct ListFigures {
    int kept = 0;    // primitives in the list
    int hidden = 0;  // left out: fully transparent, outside the target or under opaque ones
    int sent = 0;    // draw calls sent by the last DrawList
    PixelRect changed;
  };
  const ListFigures& listFigures() const;
  // Whether DrawList joins neighbouring primitives into one call (off on the software renderer,
  // whose plain copies are faster than triangles).
  bool batching = true;

  // The memory pixels the renderer draws the screen into (SDL's software renderer over a surface
  // of 32-bit 0xAARRGGBB pixels), or null: triangles drawn onto the screen are then filled by the
  // renderer's own filler, several times faster than SDL's.
  void SetScreenPixels(SDL_Surface* surface);

  // Increases with every BeginTarget (the scene does not change while one target is drawn, so
  // drawing code may keep what it worked out under the same number).
  static unsigned long long targetSerial();

 private:
  friend class Camera;
  friend class Display;
  void ApplyClip();
  bool PauseList();
  void ResumeList(bool was);
  struct Cmd;
  struct FrameList;
  void Emit(Cmd& cmd, const ::SDL_Vertex* verts, int vertexCount, const int* indices, int indexCount);
  // Geometry that is only upright rectangles, sent as copies and fills; false (nothing sent) otherwise.
  bool DrawUprightRects(Texture* texture, ::SDL_Texture* tex, const Vertex* vertices, int vertexCount, const int* indices,
                        int indexCount, BlendMode blend);
  void Issue(const Cmd& cmd, const ::SDL_Vertex* verts, const int* indices, const PixelRect* area);
  void DrawListArea(const PixelRect& area);
  bool FillsTrianglesItself() const;
  // The pixels a copy of the picture surely paints opaque, from its opaque inside.
  PixelRect OpaqueInsideCover(const Texture& texture, const ::SDL_Rect& src, const ::SDL_FRect& dst, int flip) const;
  // A copy onto the window's pixels drawn by the renderer itself; false when it cannot (SDL copies).
  bool CopiesItself(const Cmd& cmd, const ::SDL_Rect* clip);
  void FillGeometry(const Cmd& cmd, const ::SDL_Vertex* verts, const int* indices, const ::SDL_Rect* clip);
  SDL_Surface* screen_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  bool software_ = false;
  int targetW_ = 0, targetH_ = 0;
  float pixelScale_ = 1;
  std::vector<PixelRect> clips_;
  int drawCalls_ = 0;
  struct Scratch;
  std::unique_ptr<Scratch> scratch_;
};

// Frame passes drawn beside the cameras, and hooks run inside every camera's drawing.
class DrawPasses {
 public:
  using Pass = std::function<void(Renderer&)>;
  using CameraHook = std::function<void(Renderer&, const Camera&)>;
  // Adds or replaces the pass of that key, drawn at `depth` among the cameras (see top of file).
  // Overlays (screen-space interface) use depths above every camera's.
  static void Add(const std::string& key, float depth, Pass pass);
  static void Remove(const std::string& key);
  static bool Has(const std::string& key);
  // Adds or replaces a hook run by each camera after its world views (its own target included:
  // captures and render targets). The interface draws its camera-bound canvases here.
  static void AddCameraHook(const std::string& key, CameraHook hook);
  static void RemoveCameraHook(const std::string& key);

  struct Entry {
    std::string key;
    float depth;
    Pass pass;
  };
  static const std::vector<Entry>& passes();  // sorted by depth, then key
  static void RunCameraHooks(Renderer& r, const Camera& camera);
};

}  // namespace engine
