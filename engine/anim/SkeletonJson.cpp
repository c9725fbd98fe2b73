// Reading of skeleton models from our JSON format (documented in assets/skeletons/README.md).
#include <SDL.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/anim/DataFile.h"
#include "engine/anim/Skeleton.h"

namespace engine::anim {
namespace {

using nlohmann::json;

// Thrown for content that is valid JSON but not a valid model. It derives from std::runtime_error
// so that the std::exception handler in FromJson turns it into an error text.
struct ReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A key without "interp" is linear. An unknown word throws instead of falling back, so a
// misspelling is reported rather than played wrongly.
Interpolation ReadInterp(const json& k) {
  const std::string s = k.value("interp", std::string("linear"));
  if (s == "linear") return Interpolation::Linear;
  if (s == "step") return Interpolation::Step;
  if (s == "smooth") return Interpolation::Smooth;
  throw ReadError("unknown interpolation '" + s + "'");
}

// Three numbers get an alpha of 1, so [1, 0.5, 0] becomes (1, 0.5, 0, 1). Values are not clamped
// here.
Color ReadColor(const json& v) {
  if (!v.is_array() || (v.size() != 3 && v.size() != 4)) throw ReadError("a colour is [r, g, b] or [r, g, b, a]");
  return Color(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f);
}

// Fills x and y from a two-element array; `what` opens the error message so that the reader can
// tell which animation is at fault.
void ReadPair(const json& v, float& x, float& y, const std::string& what) {
  if (!v.is_array() || v.size() != 2) throw ReadError(what + ": a key value is [x, y]");
  x = v[0].get<float>();
  y = v[1].get<float>();
}

// Builds the model in order of dependence: bones, slots, skins, animations. Each part refers to
// earlier ones by name, and names are turned into indices here, so the sections must stay in this
// order whatever their order in the document. Any problem throws, which drops the half-built
// model.
std::shared_ptr<SkeletonModel> Read(const json& doc) {
  auto m = std::make_shared<SkeletonModel>();
  m->name = doc.value("name", std::string());
  if (doc.contains("bounds")) {
    const json& b = doc.at("bounds");
    m->boundsX = b.value("x", 0.0f);
    m->boundsY = b.value("y", 0.0f);
    // A width or height left at 0 counts as having no bounds: SkeletonImage::SkeletonToLocal then
    // returns its default transform instead of dividing by zero.
    m->boundsWidth = b.value("width", 0.0f);
    m->boundsHeight = b.value("height", 0.0f);
  }
  // "bones" is required, since at() throws when it is missing; slots, skins and animations may be
  // left out.
  for (const json& bj : doc.at("bones")) {
    const std::string n = bj.at("name").get<std::string>();
    if (m->FindBone(n) >= 0) throw ReadError("bone '" + n + "' is listed twice");
    int parent = -1;
    if (bj.contains("parent")) {
      const std::string p = bj.at("parent").get<std::string>();
      // Only bones already added can be found, so a parent must come before its children and a
      // bone cannot become its own ancestor. A bone without "parent" keeps -1.
      parent = m->FindBone(p);
      if (parent < 0) throw ReadError("bone '" + n + "' has parent '" + p + "' which is not listed before it");
    }
    m->AddBone(n, parent, bj.value("x", 0.0f), bj.value("y", 0.0f), bj.value("rotation", 0.0f),
               bj.value("scaleX", 1.0f), bj.value("scaleY", 1.0f));
  }
  for (const json& sj : doc.value("slots", json::array())) {
    const std::string n = sj.at("name").get<std::string>();
    const std::string bone = sj.at("bone").get<std::string>();
    const int b = m->FindBone(bone);
    if (b < 0) throw ReadError("slot '" + n + "' is on unknown bone '" + bone + "'");
    if (m->FindSlot(n) >= 0) throw ReadError("slot '" + n + "' is listed twice");
    m->AddSlot(n, b, sj.value("attachment", std::string()),
               sj.contains("color") ? ReadColor(sj.at("color")) : Color::White());
  }
  if (doc.contains("skins")) {
    m->defaultSkin();
    for (const auto& [skinName, sk] : doc.at("skins").items()) {
      Skin& skin = m->AddSkin(skinName);
      for (const auto& [slotName, atts] : sk.items()) {
        const int slot = m->FindSlot(slotName);
        if (slot < 0) throw ReadError("skin '" + skinName + "' names unknown slot '" + slotName + "'");
        for (const auto& [attName, aj] : atts.items()) {
          Attachment a;
          a.name = attName;
          a.sprite = aj.at("sprite").get<std::string>();
          a.x = aj.value("x", 0.0f);
          a.y = aj.value("y", 0.0f);
          a.rotation = aj.value("rotation", 0.0f);
          // Width and height have no default and throw when missing, unlike the position and
          // rotation, which fall back to 0.
          a.width = aj.at("width").get<float>();
          a.height = aj.at("height").get<float>();
          if (aj.contains("color")) a.color = ReadColor(aj.at("color"));
          skin.Add(slot, std::move(a));
        }
      }
    }
  }
  // Tells whether an attachment name can be shown on a slot. The empty name means showing nothing
  // and is accepted. All skins are searched, because the skin in use is chosen later, on the
  // skeleton.
  auto known = [&](int slot, const std::string& att) {
    if (att.empty()) return true;
    for (const auto& s : m->skins)
      if (s.Find(slot, att)) return true;
    return false;
  };
  // Slots are read before skins, so their starting attachments can only be checked now that every
  // skin is filled.
  for (size_t i = 0; i < m->slots.size(); ++i)
    if (!known(static_cast<int>(i), m->slots[i].attachment))
      throw ReadError("slot '" + m->slots[i].name + "' shows attachment '" + m->slots[i].attachment +
                      "' that no skin has");
  if (doc.contains("animations"))
    for (const auto& [animName, aj] : doc.at("animations").items()) {
      if (m->FindAnimation(animName)) throw ReadError("animation '" + animName + "' is listed twice");
      SkeletonClip& clip = m->AddAnimation(animName);
      const std::string where = "animation '" + animName + "'";
      if (aj.contains("bones"))
        for (const auto& [boneName, tj] : aj.at("bones").items()) {
          const int bone = m->FindBone(boneName);
          if (bone < 0) throw ReadError(where + " keys unknown bone '" + boneName + "'");
          for (const auto& [kind, keys] : tj.items()) {
            for (const json& k : keys) {
              const float t = k.at("t").get<float>();
              const json& v = k.at("v");
              float x, y;
              if (kind == "rotate") {
                clip.Rotate(bone, t, v.get<float>(), ReadInterp(k));
              } else if (kind == "translate") {
                ReadPair(v, x, y, where);
                clip.Translate(bone, t, x, y, ReadInterp(k));
              } else if (kind == "scale") {
                if (v.is_number()) {
                  // A single number scales both axes: 2 is the same as [2, 2].
                  x = y = v.get<float>();
                } else {
                  ReadPair(v, x, y, where);
                }
                clip.Scale(bone, t, x, y, ReadInterp(k));
              } else {
                throw ReadError(where + ": unknown bone timeline '" + kind + "'");
              }
            }
          }
        }
      if (aj.contains("slots"))
        for (const auto& [slotName, tj] : aj.at("slots").items()) {
          const int slot = m->FindSlot(slotName);
          if (slot < 0) throw ReadError(where + " keys unknown slot '" + slotName + "'");
          for (const auto& [kind, keys] : tj.items()) {
            for (const json& k : keys) {
              const float t = k.at("t").get<float>();
              const json& v = k.at("v");
              if (kind == "attachment") {
                // A null value hides the slot's attachment from this key on; it is stored as the
                // empty name, which known() accepts.
                const std::string att = v.is_null() ? std::string() : v.get<std::string>();
                if (!known(slot, att)) throw ReadError(where + " shows unknown attachment '" + att + "'");
                clip.Show(slot, t, att);
              } else if (kind == "color") {
                clip.Tint(slot, t, ReadColor(v), ReadInterp(k));
              } else {
                throw ReadError(where + ": unknown slot timeline '" + kind + "'");
              }
            }
          }
        }
      if (aj.contains("duration")) clip.SetDuration(aj.at("duration").get<float>());
    }
  return m;
}

}  // namespace

// Never lets a standard exception out: parse errors, wrong value types, missing fields and
// ReadError all end as null with the text in *error. On success *error is emptied, so a message
// from an earlier call does not linger. `error` may be null.
std::shared_ptr<SkeletonModel> SkeletonModel::FromJson(std::string_view text, std::string* error) {
  try {
    // The limits are checked on the raw text, before the parser builds a tree from it. A non-empty
    // result is the reason for refusing.
    if (std::string refused = CheckJsonBounds(text, kAnimationDataBounds); !refused.empty())
      throw std::length_error(refused);
    auto m = Read(json::parse(text));
    if (error) error->clear();
    return m;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return nullptr;
  }
}

// Reads the whole file and hands its text to FromJson. A parse failure gets the path in front, as
// in "cat.json: bone 'arm' is listed twice"; when loading itself fails, the message is left as
// LoadBoundedFile set it.
std::shared_ptr<SkeletonModel> SkeletonModel::LoadFile(const std::string& path, std::string* error) {
  size_t size = 0;
  void* data = LoadBoundedFile(path, size, error);
  if (!data) return nullptr;
  // Copied by explicit size, so the text does not depend on a terminating zero, and the SDL buffer
  // can be freed before parsing starts.
  std::string text(static_cast<const char*>(data), size);
  SDL_free(data);
  auto m = FromJson(text, error);
  if (!m && error) *error = path + ": " + *error;
  return m;
}

}  // namespace engine::anim
