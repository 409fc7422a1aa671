#pragma once
// The client's copy of the player's mailbox: the mails in the server's
// order, whether the copy reflects the server, and the count of mails not
// yet taken, broadcast under key 11000 (MAIL) for the mail badge.
//
// Taking follows the server's word only: the mails the "take_msg" reply
// lists are marked taken and paid, each at most once; currencies other than
// dia are added locally at once, dia go through one "add_dia" request, whose
// reply brings the server's balance.
//
// A component beside the battle controller (its mail controller); Find()
// gives the scene's one.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "server/ZUMail.h"

class ZUMailController : public engine::Component {
public:
    // The scene's mail controller, or null.
    static ZUMailController* Find();

    // Creates the empty list.
    void Init();
    void ClearMail();
    void AddMail(ZUMail mail);
    bool IsLoadedMail() const { return _isLoadedMail; }
    // Loaded longer ago than MAIL_STALE_SECONDS (real time): mail sent since
    // (by an administrator, a league) is fetched at the next opening.
    static constexpr double MAIL_STALE_SECONDS = 60.0;
    bool IsStaleMail() const;
    // The list reflects the server: the count is broadcast.
    void FlagLoadedMail();
    // Something waits on the server (a league reward): the next opening of
    // the mailbox fetches again, and the badge lights (1) until then.
    void FlagNotifyNewMail();
    // Broadcasts the number of mails not taken under key 11000.
    void NotifyMailNum();
    // Marks taken, and pays, the untaken mails whose ids the server listed.
    void CheckDelMail(const std::vector<std::string>& msgsList);

    const std::vector<ZUMail>& Mails() const { return _mails; }
    int CountUntaken() const;

protected:
    // Offers the count as the MAIL category's refresh (the value hub exists
    // by then), so a badge shown later asks for it.
    void start() override;

private:
    std::vector<ZUMail> _mails;
    bool _isLoadedMail = false;
    double _loadedAt = 0.0;
};
