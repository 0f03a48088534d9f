#pragma once

#include "app/Larder.h"
#include "engine/gfx/Texture.h"
#include "engine/io/HttpClient.h"

/// The client of the cross-promotion service, for the poster, the more-games list and the new-game badge. It trusts
/// nothing that the server sends, and does the slow work away from the frame thread. Handlers come back on that
/// thread, perhaps much later: wrap them in Node::whileAlive.
namespace larder::web {

/// One of the service's JSON documents: an object with an array of objects whose members are strings.
struct ListSource {
    std::string path;
    std::string tag;
    /// Its copy in the writable folder.
    std::string file;
    bool logsPath = false;
    std::string array;
    std::vector<const char*> members;
    /// The member, if any, that is a name to show. A label cuts it short, so no length makes it unfit.
    std::string name;
};

/// The texts of one element, by the names of their members.
using Entry = std::map<std::string, std::string>;
/// At most kWebTableSize entries; none if the document is broken or has the wrong shape.
using List = std::vector<Entry>;

struct Picture {
    TexturePtr texture;
    /// The file as it was downloaded.
    std::string bytes;
};

void requestList(const ListSource& source, HttpClient::Handler handler);
void logFailure(const HttpResponse& response);
/// Parses the body, and keeps it in the list's file if it holds a list. Should the file not be written, the list is
/// handed over all the same.
void writeFileFromRequest(HttpResponse response, const ListSource& source, std::function<void(List)> handler);

/// Fetches a picture, and keeps no more pixels than `shownSize`. If none comes, the handler is never called.
void getProfilePictureFromServer(const std::string& url, Size shownSize, std::function<void(Picture)> handler);
/// The same for a file in the writable folder. The texture is null if it is missing or broken.
void loadSavedPicture(const std::string& file, Size shownSize, std::function<void(TexturePtr)> handler);

/// Ends the popup of a picture that has arrived after play was pressed, and says whether it was so.
bool cameAfterPlay(int& popupMode);

} // namespace larder::web
