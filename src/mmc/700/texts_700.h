#pragma once

// Language texts of the class-of-service, code and routing sheets (numbers 30700-30799).
namespace q40::Text700 {
constexpr int NoStationOfTenant = 30700;   // "%1 is no station number of this tenant"
} // namespace q40::Text700
