#pragma once
// Makes the world-drawing components known to layout files: Sprite, SortingGroup, SpriteMask, Camera,
// VirtualCamera and CameraBounds.
//
//   <Object name="Chair" pos="2,-1"><Sprite sprite="floor/chair" level="3" colors="seat=#A786D1" order="1"/></Object>
//   <Object name="Figures"><SortingGroup ySort="true"/></Object>
//   <Object name="Spa"><SpriteMask size="3,2"/></Object>
//   <Object name="Main Camera"><Camera size="18" follow="/Virtual" confiner="/SmallArea"/></Object>
//   <Object name="Virtual"><VirtualCamera size="18"/></Object>
//   <Object name="SmallArea"><CameraBounds size="24,40"/></Object>   (or points="x,y x,y x,y ...")
namespace Lumen::Engine {

class Layouts;

void registerRenderTypes(Layouts& layouts);

}  // namespace Lumen::Engine
