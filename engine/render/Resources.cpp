#include "engine/render/Resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/OutsideFile.h"
#include "engine/render/RenderInternal.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// Loaded pictures stay while someone holds them: what a scene loaded goes with the scene.
struct Registry {
  std::map<std::string, std::weak_ptr<Sprite>> sprites;  // by resolved file, or "?" + path for misses
  std::map<std::string, std::weak_ptr<Texture>> textures;
  std::set<std::string> missesLogged;
  int sinceSweep = 0;
  // Drops the entries of pictures let go (now and then, so the maps stay small).
  void Sweep() {
    // Counted on lookups that found nothing alive, so hits never pay for it; the 64th such call
    // walks both maps.
    if (++sinceSweep < 64) return;
    sinceSweep = 0;
    std::erase_if(sprites, [](const auto& e) { return e.second.expired(); });
    std::erase_if(textures, [](const auto& e) { return e.second.expired(); });
  }
};
Registry& R() {
  static Registry r;
  return r;
}

bool IsSvg(const fs::path& p) {
  std::string ext = p.extension().string();
  // The cast matters: std::tolower is undefined for negative char values, which non-ASCII names
  // can hold.
  for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".svg";
}

std::string StripExtension(std::string_view path) {
  fs::path p(path);
  std::string ext = p.extension().string();
  if (ext == ".png" || ext == ".svg" || ext == ".PNG" || ext == ".SVG") p.replace_extension();
  return p.generic_string();
}

void LogMissOnce(std::string_view path) {
  // "Map/A" and "Map/A.png" share one key, hence one log line.
  std::string key = StripExtension(path);
  if (R().missesLogged.insert(key).second) Log::Write("Resources: missing " + std::string(path));
}

// Asset files are plain files of a few megabytes at most; anything else is refused with a line.
constexpr std::size_t kLargestAsset = 64u << 20;

bool ReadFile(const fs::path& p, std::string& out) {
  std::string why;
  if (ReadOutsideFile(p, kLargestAsset, out, why)) return true;
  if (!why.empty()) Log::Write("Resources: " + p.string() + " is refused (" + why + ")");
  return false;
}

bool IsPlainAsset(const fs::path& p) {
  std::string why;
  if (LookAtOutsideFile(p, &why) != OutsideFileState::Refused) return true;
  Log::Write("Resources: " + p.string() + " is refused (" + why + ")");
  return false;
}

std::shared_ptr<Texture> ReadBitmap(const fs::path& file) {
  if (IsSvg(file)) {
    std::string text;
    return ReadFile(file, text) ? render_detail::RasterizeSvg(text, 0, 0) : nullptr;
  }
  if (!IsPlainAsset(file)) return nullptr;
  render_detail::EnsureImage();
  SDL_Surface* s = IMG_Load(file.string().c_str());
  if (!s) return nullptr;
  auto t = Texture::FromSurface(s);
  // The surface is still owned here and is freed whether or not a texture came out of it.
  SDL_FreeSurface(s);
  return t;
}

// A picture file's texture: its pixels are read again from the file when needed after upload.
std::shared_ptr<Texture> LoadBitmap(const fs::path& file) {
  auto t = ReadBitmap(file);
  if (!t) return nullptr;
  t->name = file.stem().string();
  // The path is captured by value because the source outlives this call. It uses ReadBitmap, not
  // LoadBitmap, so a reread does not set up a further source; a failed reread yields no pixels.
  t->SetSource([file] {
    auto again = ReadBitmap(file);
    return again ? again->pixels() : std::vector<uint8_t>{};
  });
  return t;
}

}  // namespace

fs::path Resources::AssetsFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("SNACK_ASSETS"); env && *env) return fs::path(env);
  return fs::path(SNACK_DEFAULT_ASSETS);
}

fs::path Resources::Resolve(std::string_view path) {
  if (path.empty()) return {};
  fs::path p(path);
  std::error_code ec;
  if (!p.is_absolute()) p = AssetsFolder() / p;
  if (fs::is_regular_file(p, ec)) return p.lexically_normal();
  for (const char* ext : {".png", ".svg"}) {
    fs::path q = p;
    // Appended, not replaced: "icon.v2" tries "icon.v2.png", then "icon.v2.svg".
    q += ext;
    if (fs::is_regular_file(q, ec)) return q.lexically_normal();
  }
  return {};
}

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
  Registry& r = R();
  const fs::path file = Resolve(path);
  std::string key = file.generic_string();
  // The "?" keeps misses apart from real files, so a file that appears later gets its own key and
  // is loaded.
  if (file.empty()) key.append("?").append(StripExtension(path));
  if (auto it = r.sprites.find(key); it != r.sprites.end())
    if (auto alive = it->second.lock()) return alive;
  r.Sweep();

  std::shared_ptr<Sprite> sprite;
  if (!file.empty()) {
    const std::string name = file.stem().string();
    if (IsSvg(file)) {
      std::string text;
      if (ReadFile(file, text)) sprite = Sprite::FromSvg(std::move(text), name);
    } else {
      sprite = Sprite::FromTexture(LoadBitmap(file), name);
    }
  }
  if (!sprite) {
    LogMissOnce(path);
    sprite = Sprite::MissingPicture(fs::path(StripExtension(path)).filename().string());
  }
  r.sprites[key] = sprite;
  return sprite;
}

std::shared_ptr<Texture> Resources::LoadTexture(std::string_view path) {
  Registry& r = R();
  const fs::path file = Resolve(path);
  if (file.empty()) {
    LogMissOnce(path);
    return nullptr;
  }
  const std::string key = file.generic_string();
  if (auto it = r.textures.find(key); it != r.textures.end())
    if (auto alive = it->second.lock()) return alive;
  r.Sweep();
  std::shared_ptr<Texture> t = LoadBitmap(file);  // SVG files: their own size
  // Nothing is stored on failure, so the next call reads the file again.
  if (!t) {
    LogMissOnce(path);
    return nullptr;
  }
  r.textures[key] = t;
  return t;
}

// Objects still held live on, but the next load of their path makes a new one, so pointers from
// before and after differ. Misses are logged afresh.
void Resources::Clear() {
  R().sprites.clear();
  R().textures.clear();
  R().missesLogged.clear();
}

}  // namespace engine
