#pragma once

#include <string>

// The program's web site: every address the windows show or open is made here.
namespace web_site {

inline const std::string home = "http://marlowin.example.org/";
inline const std::string email = "team@marlowin.example.org";

inline const std::string mailToTeam = "mailto:" + email;
inline const std::string supportPage = home + "Information.cgi?type=support";
inline const std::string russianDownloadPage = home + "Soft.cgi?type=File&id=9";
inline const std::string englishDownloadPage = home + "Soft.cgi?type=File&id=11";
inline const std::string skinsPage = home + "Doc.cgi";

} // namespace web_site
