#pragma once
// A cut-out rig as loaded from its file: bones, slots in draw order, skins of attachments and clips. Loaded once
// per file and shared by every figure that uses it; nothing here changes after loading.
//
// The file (XML, all lengths in art pixels, y up, angles in degrees counter-clockwise; docs/skeleton-format.md):
//
//   <skeleton scale="0.01">                        scale: world units per art pixel (default 0.01)
//     <bone name="root"/>                          listed parents first or not: any order, no cycles
//     <bone name="hip" parent="root" x="0" y="62" rotation="0" scaleX="1" scaleY="1" length="20"/>
//     <slot name="body" bone="hip" attachment="body" color="#ffffff"/>   draw order is file order
//     <skin name="default">                        the skin every lookup falls back to
//       <attachment slot="body" name="body" sprite="people/body" x="0" y="20" rotation="0" scaleX="1"
//                   scaleY="1" width="56" height="62"/>
//     </skin>
//     <skin name="bun"> ... </skin>                named skins replace attachments of the default skin
//     <clip name="zoulu" duration="0.8">
//       <bone name="hip">
//         <translate><key time="0" x="0" y="0" curve="bezier:0.4,0,0.6,1"/> ...</translate>
//         <rotate><key time="0" value="5"/> ...</rotate>    added to the setup rotation
//         <scale><key time="0" x="1" y="1" curve="stepped"/></scale>   multiplies the setup scale
//       </bone>
//       <slot name="face">
//         <attachment><key time="0.2" name="face_happy"/></attachment>  name="" hides the slot
//         <color><key time="0" color="#ffffffff"/></color>
//       </slot>
//       <event name="step" time="0.4"/>
//     </clip>
//   </skeleton>
//
// A key's curve shapes the way to the next key: linear (default), stepped, or bezier:x1,y1,x2,y2 (as in CSS).
// Translation keys add to the setup position, rotation keys to the setup angle, scale keys multiply the setup
// scale. Every mistake (an unknown name, a bad number, a missing or cyclic parent, keys out of time order, an
// unknown attribute) is a FileFormatError naming the file and line.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace Lumen::Engine {

struct BoneData {
  std::string name;
  int parent = -1;  // index into SkeletonData::bones, always lower than this bone's own index
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

struct SlotData {
  std::string name;
  int bone = 0;
  std::string attachment;  // shown in the setup pose; empty shows nothing
  Color color;
};

struct Attachment {
  std::string name;
  std::string sprite;  // the sprite library's name ("people/head")
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  float width = 0, height = 0;  // art pixels; the quad is centred on (x, y) in the bone's space
};

struct Skin {
  std::string name;
  std::map<std::pair<int, std::string>, Attachment> attachments;  // (slot, attachment name)
  const Attachment* find(int slot, const std::string& name) const;
};

enum class CurveType { Linear, Stepped, Bezier };

struct Curve {
  CurveType type = CurveType::Linear;
  float x1 = 0, y1 = 0, x2 = 1, y2 = 1;
  // Maps the fraction of time between two keys to the fraction of the change.
  float apply(float t) const;
};

struct Key2 {
  float time;
  Vec2 value;
  Curve curve;
};
struct Key1 {
  float time;
  float value;
  Curve curve;
};
struct ColorKey {
  float time;
  Color value;
  Curve curve;
};
struct AttachmentKey {
  float time;
  std::string name;
};

struct BoneTimeline {
  int bone = 0;
  std::vector<Key2> translate;
  std::vector<Key1> rotate;
  std::vector<Key2> scale;
};

struct SlotTimeline {
  int slot = 0;
  std::vector<AttachmentKey> attachment;
  std::vector<ColorKey> color;
};

struct EventKey {
  std::string name;
  float time = 0;
};

struct Clip {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
  std::vector<EventKey> events;  // in time order
};

class SkeletonData {
 public:
  // `file` names the source in errors ("people/person.xml").
  static std::shared_ptr<const SkeletonData> parse(const std::string& text, const std::string& file);
  // A missing file is a NotFoundError.
  static std::shared_ptr<const SkeletonData> load(const std::filesystem::path& path, const std::string& file);

  std::string file;
  float scale = 0.01f;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<Skin> skins;  // skins[0] is the default skin
  std::vector<Clip> clips;
  // The setup pose's extent in art pixels (x, y is the bottom-left), for culling before any pose is computed.
  Rect setupBounds;

  // Lookups by name; -1 or nullptr when absent.
  int boneIndex(const std::string& name) const;
  int slotIndex(const std::string& name) const;
  const Skin* skin(const std::string& name) const;
  const Clip* clip(const std::string& name) const;
  // The same, but a missing name is a NotFoundError naming this file.
  const Clip& requireClip(const std::string& name) const;
  const Skin& requireSkin(const std::string& name) const;
};

}  // namespace Lumen::Engine
