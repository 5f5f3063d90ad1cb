#pragma once

// The maker's addresses, used by the Help menu, the welcome panel and the about box.
namespace MakerAddresses {
inline constexpr char kWebsite[] = "https://www.lorq.example/quorvin";
inline constexpr char kProducts[] = "https://www.lorq.example/products";
inline constexpr char kSupportMail[] = "support@lorq.example";
inline constexpr char kWebsiteCaption[] = "www.lorq.example";
} // namespace MakerAddresses
