#pragma once
// Outlines around a text, drawn by the text engine: `OutLine` puts copies on the eight neighbours of a square,
// `CircleOutline` on rings of copies, which stays round on wide outlines. Both sit beside the Text they outline.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/text/text_engine.hpp"

namespace Lumen {

class OutLine : public Engine::Component {
 public:
  Engine::Color effectColor{0, 0, 0, 0.5f};
  Engine::Vec2 effectDistance{1, -1};
  // The outline fades with the text's own alpha.
  bool useGraphicAlpha = true;

  void onEnable() override { apply(); }
  void onDisable() override;
  void load(const Engine::Properties& p) override;
  // Writes the outline into the text's style.
  void apply();

 protected:
  virtual void shape(Engine::TextStyle& style) const { style.outlineShape = Engine::OutlineShape::Square; }
};

class CircleOutline : public OutLine {
 public:
  int circleCount() const { return rings_.count; }
  int firstSample() const { return rings_.firstSamples; }
  int sampleIncrement() const { return rings_.sampleStep; }
  // Values below 1, 2 and 1 store those.
  void setCircleCount(int v);
  void setFirstSample(int v);
  void setSampleIncrement(int v);
  void load(const Engine::Properties& p) override;

 protected:
  void shape(Engine::TextStyle& style) const override;

 private:
  Engine::OutlineRings rings_;
};

}  // namespace Lumen
