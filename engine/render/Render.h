#pragma once
// Everything of the drawing module.
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Particles.h"
#include "engine/render/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Resources.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/render/Texture.h"
#include "engine/render/Views.h"
