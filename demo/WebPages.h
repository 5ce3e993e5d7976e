#pragma once

// The two pages the main window opens. Settings, kept in one place: change them here.

namespace Webpages {

// The maker's page that presents its components.
inline constexpr const char* Components = "https://www.vizedo.example/components/";
// The order page for the grid at an online reseller.
inline constexpr const char* Order = "https://shop.example.com/order/vevevozevuduv";

}
