#pragma once

namespace rb {

// The screens' pictures live in a resource file linked into a static library;
// it must be registered once before any screen is built.
void initScreenResources();

} // namespace rb
