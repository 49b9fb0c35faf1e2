#pragma once

#include "core/prelude.h"
#include "engine/animation/animator.h"

namespace Scripts::AnimatorExtention {

/// Null when the animator has no clip of that name.
inline const Clip* GetClip(const Ref<Animator>& animator, std::string_view name) { return animator->FindClip(name); }

}  // namespace Scripts::AnimatorExtention
