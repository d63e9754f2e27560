#pragma once
// The resource holder: the sprites and sounds that the tables refer to by name or by index, kept on the shared
// resource object that lives for the whole run. Its lists are authored in the template "Prefabs/Resources":
//
//   <Res audioClips="BGM=music/bgm.wav BtnClick=effects/btn_click.wav" products="items/lotion items/wig"
//        hairQuality="frames/green frames/blue frames/purple frames/gold"/>
//
// A sprite is named by its drawing's path under art/; its asset name is the path's last part ("lotion").
#include <string>
#include <vector>

#include "core/sound/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/render/material.hpp"

namespace Lumen::Engine {
struct Sprite;
}

namespace Lumen {

class Res : public Engine::Component {
 public:
  // The sprite family asked for.
  enum class RESTYPE : int {
    AudioClips = 0,
    Hairs = 1,
    Products = 2,
    EmployeeHeads = 3,
    Mail = 4,
    Perfume = 5,
    Spices = 6,
    Custom = 7,
    NewYearAdorn = 8,
    Help = 9,
    HairQuality = 10,
  };

  // The newest holder; a new one replaces the last.
  static Res* Instance;

  // Grey-outs for locked items in the world and in windows; windows compare an image's material against them.
  Engine::Material Gray = Engine::Material::grey();
  Engine::Material UIGray = Engine::Material::grey();
  // Every sound and music clip; the sound table's ID is the index.
  std::vector<AudioClip> AudioClips;
  // Sprite paths. Hairstyle icons are indexed by group / 100 (0 is the locked icon); perfumes and spices by ID;
  // quality frames by quality - 1; the others are found by name.
  std::vector<std::string> Hairs, Products, EmployeeHeads, Mail, Perfume, Spices, Custom, NewYearAdorn, UIHelp,
      HairQuality;
  std::string bigSilver, bigGold;

  // The first sprite of the family whose asset name is `_name`; nullptr when none has it or the family is not
  // searched by name (sounds, hairstyles). A family above 10 is std::out_of_range naming "_type" and the value.
  const Engine::Sprite* GetSpriteByName(const std::string& _name, RESTYPE _type) const;
  // The element `_idx` of the perfume, spice and quality families; nullptr for sounds, hairstyles, products,
  // portraits and mail. Customers, decorations, help pictures and values above 10 are std::out_of_range naming
  // "_type"; an index outside the list is std::out_of_range too.
  const Engine::Sprite* GetSpriteByIdx(int _idx, RESTYPE _type) const;
  // A sprite by its path, as the hairstyle callers use it ("hairs/200").
  const Engine::Sprite* sprite(const std::string& path) const;
  // The sprite list of a family; null for the families that hold no sprites by name (clips, hairs).
  const std::vector<std::string>* family(RESTYPE type) const;

  void awake() override;
  void onDestroy() override;
  void load(const Engine::Properties& p) override;
};

// Named as the engine names the argument error of a rejected family.
class ArgumentOutOfRangeException : public std::out_of_range {
 public:
  ArgumentOutOfRangeException(const std::string& param, int value);
  const std::string& ParamName() const { return param_; }
  int ActualValue() const { return value_; }

 private:
  std::string param_;
  int value_;
};

}  // namespace Lumen
