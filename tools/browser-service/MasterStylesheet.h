#pragma once
// The stylesheet every page starts from: without it every element would lay out inline.

namespace browserservice {

extern const char* const MasterStylesheet;

}  // namespace browserservice
