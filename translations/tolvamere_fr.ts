<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Accessibility</name>
    <message>
        <source>Edit the comment list</source>
        <translation>Modifier la liste des commentaires</translation>
    </message>
    <message>
        <source>Specific comment</source>
        <translation>Commentaire précis</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Transactions awaiting feedback</source>
        <translation>Transactions en attente d&apos;évaluation</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Leaves feedback on the auction site without the window, on the window&apos;s own settings and files.</source>
        <translation>Laisse des évaluations sur le site d&apos;enchères sans la fenêtre, avec les réglages et les fichiers de la fenêtre.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are: %2</source>
        <translation>commande « %1 » inconnue ; les commandes sont : %2</translation>
    </message>
    <message>
        <source>Lists the transactions awaiting feedback.</source>
        <translation>Liste les transactions en attente d&apos;évaluation.</translation>
    </message>
    <message>
        <source>Leaves positive feedback for the transactions awaiting it, one after another.</source>
        <translation>Laisse une évaluation positive pour chaque transaction en attente, l&apos;une après l&apos;autre.</translation>
    </message>
    <message>
        <source>Prints the feedback history: every feedback posted by the window or the command line.</source>
        <translation>Affiche l&apos;historique des évaluations : chaque évaluation envoyée par la fenêtre ou la ligne de commande.</translation>
    </message>
    <message>
        <source>The user id to sign in with.</source>
        <translation>Le pseudo avec lequel se connecter.</translation>
    </message>
    <message>
        <source>Only transactions that ended more than DAYS days ago.</source>
        <translation>Seulement les transactions terminées il y a plus de JOURS jours.</translation>
    </message>
    <message>
        <source>Output format: %1 (default %2).</source>
        <translation>Format de sortie : %1 (par défaut %2).</translation>
    </message>
    <message>
        <source>A comment drawn from the comment list for each feedback.</source>
        <translation>Un commentaire tiré de la liste des commentaires pour chaque évaluation.</translation>
    </message>
    <message>
        <source>Only feedback posted from DATE on: 2026-12-16 or 12/16/2026 (from local midnight), or an ISO 8601 time.</source>
        <translation>Seulement les évaluations envoyées à partir de DATE : 2026-12-16 ou 12/16/2026 (dès minuit, heure locale), ou une heure ISO 8601.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>--user ID is required</source>
        <translation>--user PSEUDO est obligatoire</translation>
    </message>
    <message>
        <source>no password: give it on standard input with --password-stdin, or save it in the window&apos;s sign-in</source>
        <translation>aucun mot de passe : donnez-le sur l&apos;entrée standard avec --password-stdin, ou enregistrez-le à la connexion dans la fenêtre</translation>
    </message>
    <message>
        <source>give --older-than or --before, not both</source>
        <translation>donnez --older-than ou --before, pas les deux</translation>
    </message>
    <message>
        <source>--older-than needs a number of days from 0 to 36500, not &quot;%1&quot;</source>
        <translation>--older-than attend un nombre de jours de 0 à 36500, pas « %1 »</translation>
    </message>
    <message>
        <source>--format must be one of: %1</source>
        <translation>--format doit être l&apos;un de : %1</translation>
    </message>
    <message>
        <source>give exactly one of --comment TEXT and --random</source>
        <translation>donnez exactement l&apos;un de --comment TEXTE et --random</translation>
    </message>
    <message>
        <source>--limit needs a positive number, not &quot;%1&quot;</source>
        <translation>--limit attend un nombre positif, pas « %1 »</translation>
    </message>
    <message>
        <source>--random: the comment list %1 holds no comment</source>
        <translation>--random : la liste de commentaires %1 n&apos;en contient aucun</translation>
    </message>
    <message>
        <source>--since: the date &quot;%1&quot; cannot be read; write it as 2026-12-16, 12/16/2026 or 2026-12-16T09:30:00</source>
        <translation>--since : la date « %1 » est illisible ; écrivez-la 2026-12-16, 12/16/2026 ou 2026-12-16T09:30:00</translation>
    </message>
    <message>
        <source>the feedback history cannot be read: %1</source>
        <translation>l&apos;historique des évaluations est illisible : %1</translation>
    </message>
    <message>
        <source>the site did not list the transactions: not signed in</source>
        <translation>le site n&apos;a pas listé les transactions : non connecté</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>PSEUDO</translation>
    </message>
    <message>
        <source>DAYS</source>
        <translation>JOURS</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTE</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>%1 of %2: %3 left</source>
        <translation>%1 sur %2 : %3 évalué</translation>
    </message>
    <message>
        <source>%1 of %2: %3 could not be left</source>
        <translation>%1 sur %2 : %3 n&apos;a pas pu être évalué</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>annuler</translation>
    </message>
    <message>
        <source>sign-in</source>
        <translation>connexion</translation>
    </message>
    <message>
        <source>retrieval</source>
        <translation>récupération</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>page %1</translation>
    </message>
    <message>
        <source>feedback</source>
        <translation>évaluation</translation>
    </message>
    <message>
        <source>the comment holds &quot;%1&quot;, which the site&apos;s character set (%2) cannot carry; nothing was posted</source>
        <translation>le commentaire contient « %1 », que le jeu de caractères du site (%2) ne peut pas transmettre ; rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>usage: tolvam-cli COMMAND [OPTIONS]   (tolvam-cli COMMAND --help; tolvam-cli --version)</source>
        <translation>usage : tolvam-cli COMMANDE [OPTIONS]   (tolvam-cli COMMANDE --help ; tolvam-cli --version)</translation>
    </message>
    <message>
        <source>Only transactions that ended before DATE: month/day/year (4/20/2003) or ISO (2003-04-20).</source>
        <translation>Seulement les transactions terminées avant DATE : mois/jour/année (4/20/2003) ou ISO (2003-04-20).</translation>
    </message>
    <message>
        <source>Read the password from the first line of standard input (otherwise the saved password, from the keyring or the file).</source>
        <translation>Lire le mot de passe sur la première ligne de l&apos;entrée standard (sinon le mot de passe enregistré, dans le trousseau ou le fichier).</translation>
    </message>
    <message>
        <source>(%1 on %2)</source>
        <translation>(%1 le %2)</translation>
    </message>
    <message>
        <source>Post for transactions left before as well (otherwise they are skipped).</source>
        <translation>Évaluer aussi les transactions déjà évaluées (sinon elles sont ignorées).</translation>
    </message>
    <message>
        <source>Use the data folder DIR (settings, saved password, comment list, history) instead of the window&apos;s.</source>
        <translation>Utiliser le dossier de données DOSSIER (réglages, mot de passe enregistré, liste de commentaires, historique) au lieu de celui de la fenêtre.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>DOSSIER</translation>
    </message>
    <message>
        <source>%1 of %2: %3 already left; the site refused it again</source>
        <translation>%1 sur %2 : %3 déjà évalué ; le site a refusé la répétition</translation>
    </message>
    <message>
        <source>the keyring holding the saved password is locked; give the password with --password-stdin, or set security/passwordStore=file in tolvam.ini and save it again</source>
        <translation>le trousseau qui contient le mot de passe enregistré est verrouillé ; donnez le mot de passe avec --password-stdin, ou réglez security/passwordStore=file dans tolvam.ini et enregistrez-le à nouveau</translation>
    </message>
    <message>
        <source>the keyring did not answer within 5 seconds; give the password with --password-stdin, or set security/passwordStore=file in tolvam.ini and save it again</source>
        <translation>le trousseau n&apos;a pas répondu dans les 5 secondes ; donnez le mot de passe avec --password-stdin, ou réglez security/passwordStore=file dans tolvam.ini et enregistrez-le à nouveau</translation>
    </message>
    <message>
        <source>--before: the date &quot;%1&quot; cannot be read; write it as month/day/year (4/20/2003) or 2003-04-20</source>
        <translation>--before : la date « %1 » est illisible ; écrivez-la mois/jour/année (4/20/2003) ou 2003-04-20</translation>
    </message>
    <message>
        <source>--data-dir: &quot;%1&quot; is not a folder</source>
        <translation>--data-dir : « %1 » n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>--comment needs a text that is not blank</source>
        <translation>--comment attend un texte qui ne soit pas vide</translation>
    </message>
    <message>
        <source>Exit codes: 0 done; 1 some feedback could not be left; 2 the site refused the sign-in or a feedback; 3 wrong arguments or settings; 4 a page could not be read or the site not reached; 5 the site cut the list short (it repeated a page, or still listed transactions after 1000 pages): the list so far was printed, and leave posted it; 130, 143 stopped by SIGINT, SIGTERM.</source>
        <translation>Codes de sortie : 0 terminé ; 1 certaines évaluations n&apos;ont pas pu être laissées ; 2 le site a refusé la connexion ou une évaluation ; 3 arguments ou réglages erronés ; 4 une page n&apos;a pas pu être lue ou le site n&apos;a pas été atteint ; 5 le site a écourté la liste (il a répété une page, ou listait encore des transactions après 1000 pages) : la liste jusque-là a été affichée, et leave l&apos;a évaluée ; 130, 143 arrêté par SIGINT, SIGTERM.</translation>
    </message>
    <message>
        <source>Print each partner, item number and title with the comment it would get, or that a run would skip it, then the summary the run would print; post nothing.</source>
        <translation>Afficher chaque partenaire avec le numéro d&apos;objet, le titre et le commentaire qu&apos;il recevrait, ou le fait qu&apos;une exécution l&apos;ignorerait, puis le résumé que l&apos;exécution afficherait ; ne rien envoyer.</translation>
    </message>
    <message>
        <source>no keyring to read the saved password from (no session bus) and none saved in qlux.pwd for this user id; give the password with --password-stdin, or save it in the window&apos;s sign-in</source>
        <translation>aucun trousseau où lire le mot de passe enregistré (pas de bus de session) et aucun enregistré dans qlux.pwd pour cet identifiant ; donnez le mot de passe avec --password-stdin, ou enregistrez-le lors de la connexion dans la fenêtre</translation>
    </message>
    <message>
        <source>--random: the comment list %1 cannot be read: %2</source>
        <translation>--random : la liste de commentaires %1 est illisible : %2</translation>
    </message>
    <message>
        <source>Adds a partner feedback is never left for (never.txt), removes one, or lists them.</source>
        <translation>Ajoute un partenaire à la liste « ne jamais évaluer » (never.txt), en retire un ou les liste.</translation>
    </message>
    <message>
        <source>add, remove or list.</source>
        <translation>add (ajouter), remove (retirer) ou list (lister).</translation>
    </message>
    <message>
        <source>The partner&apos;s user id (add, remove).</source>
        <translation>Le pseudo du partenaire (add, remove).</translation>
    </message>
    <message>
        <source>give one of: never add PARTNER, never remove PARTNER, never list</source>
        <translation>donner l&apos;un de : never add PARTENAIRE, never remove PARTENAIRE, never list</translation>
    </message>
    <message>
        <source>%1 is on the never list now (%2)</source>
        <translation>%1 est maintenant sur la liste « ne jamais évaluer » (%2)</translation>
    </message>
    <message>
        <source>%1 was on the never list already (%2)</source>
        <translation>%1 était déjà sur la liste « ne jamais évaluer » (%2)</translation>
    </message>
    <message>
        <source>%1 is off the never list now (%2)</source>
        <translation>%1 n&apos;est plus sur la liste « ne jamais évaluer » (%2)</translation>
    </message>
    <message>
        <source>%1 was not on the never list (%2)</source>
        <translation>%1 n&apos;était pas sur la liste « ne jamais évaluer » (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot go on the never list: a user id holds no &quot;#&quot; and no line break</source>
        <translation>« %1 » ne peut pas aller sur la liste « ne jamais évaluer » : un pseudo ne contient ni « # » ni saut de ligne</translation>
    </message>
    <message>
        <source>the never list %1 cannot be changed: %2</source>
        <translation>la liste « ne jamais évaluer » %1 ne peut pas être modifiée : %2</translation>
    </message>
    <message>
        <source>the never list %1 cannot be read: %2</source>
        <translation>la liste « ne jamais évaluer » %1 est illisible : %2</translation>
    </message>
    <message>
        <source>Post at most N feedbacks; rows skipped as left before or as on the never list do not count.</source>
        <translation>Envoyer au plus N évaluations ; les lignes ignorées car déjà évaluées ou sur la liste « ne jamais évaluer » ne comptent pas.</translation>
    </message>
    <message>
        <source>add|remove|list</source>
        <translation>add|remove|list</translation>
    </message>
    <message>
        <source>The one comment for every feedback; {partner}, {title} and {item} in it are filled in for each transaction, {{ and }} write a brace.</source>
        <translation>Le commentaire unique de chaque évaluation ; {partner}, {title} et {item} y sont remplacés pour chaque transaction, {{ et }} écrivent une accolade.</translation>
    </message>
    <message>
        <source>Post the others when a comment is past the site&apos;s limit (site/commentLimit) for some transactions; otherwise nothing is posted.</source>
        <translation>Envoyer les autres quand un commentaire dépasse la limite du site (site/commentLimit) pour certaines transactions ; sinon rien n&apos;est envoyé.</translation>
    </message>
    <message>
        <source>--comment: %1</source>
        <translation>--comment : %1</translation>
    </message>
    <message>
        <source>--random: the comment list %1 holds &quot;%2&quot;: %3</source>
        <translation>--random : la liste de commentaires %1 contient « %2 » : %3</translation>
    </message>
    <message>
        <source>the comment is past the site&apos;s limit of %1 characters for: %2; nothing was posted (shorten it, or give --skip-too-long to post the others)</source>
        <translation>le commentaire dépasse la limite du site de %1 caractères pour : %2 ; rien n&apos;a été envoyé (raccourcissez-le, ou donnez --skip-too-long pour envoyer les autres)</translation>
    </message>
    <message>
        <source>%1 (item %2, %3 characters)</source>
        <translation>%1 (objet %2, %3 caractères)</translation>
    </message>
    <message>
        <source>PARTNER</source>
        <translation>PARTENAIRE</translation>
    </message>
    <message>
        <source>%1 Nothing was done: mend the setting and run again.</source>
        <translation>%1 Rien n&apos;a été fait : corrigez le réglage et relancez.</translation>
    </message>
</context>
<context>
    <name>Comment</name>
    <message>
        <source>The comment holds %1, which is no placeholder. A comment may hold {partner}, {title} and {item}; {{ and }} write a brace.</source>
        <translation>Le commentaire contient %1, qui n&apos;est pas un champ à remplacer. Un commentaire peut contenir {partner}, {title} et {item} ; {{ et }} écrivent une accolade.</translation>
    </message>
    <message>
        <source>The comment holds a &quot;{&quot; that opens no placeholder. Write {{ for a brace, or close the placeholder with &quot;}&quot;.</source>
        <translation>Le commentaire contient une « { » qui n&apos;ouvre aucun champ à remplacer. Écrivez {{ pour une accolade, ou fermez le champ avec « } ».</translation>
    </message>
    <message>
        <source>The comment holds a &quot;}&quot; that closes no placeholder. Write }} for a brace.</source>
        <translation>Le commentaire contient une « } » qui ne ferme aucun champ à remplacer. Écrivez }} pour une accolade.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>too long for this transaction: %1 of %2 characters</source>
        <translation>trop long pour cette transaction : %1 caractères sur %2</translation>
    </message>
    <message>
        <source>the comment is blank for this transaction</source>
        <translation>le commentaire est vide pour cette transaction</translation>
    </message>
    <message>
        <source> could not be left (%1):</source>
        <translation> – évaluation impossible (%1) :</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>reste %1</translation>
    </message>
    <message>
        <source>%1 of the %2 characters the site takes, counted with the placeholders filled for the selected transaction, or for the one that makes the comment longest</source>
        <translation>%1 des %2 caractères que le site accepte, comptés avec les champs remplacés pour la transaction choisie, ou pour celle qui rend le commentaire le plus long</translation>
    </message>
    <message>
        <source>These comments of the list %1 are never drawn, since their braces are wrong. Mend them with the ... button.

%2</source>
        <translation>Ces commentaires de la liste %1 ne sont jamais tirés, car leurs accolades sont fausses. Corrigez-les avec le bouton ....

%2</translation>
    </message>
</context>
<context>
    <name>DailyRun</name>
    <message>
        <source>Daily run...</source>
        <translation>Exécution quotidienne...</translation>
    </message>
    <message>
        <source>Daily Run</source>
        <translation>Exécution quotidienne</translation>
    </message>
    <message>
        <source>Leave feedback every day, without the window</source>
        <translation>Laisser une évaluation chaque jour, sans la fenêtre</translation>
    </message>
    <message>
        <source>User id:</source>
        <translation>Identifiant :</translation>
    </message>
    <message>
        <source>Time of day:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>For transactions ended more than:</source>
        <translation>Pour les transactions terminées depuis plus de :</translation>
    </message>
    <message>
        <source> days ago</source>
        <translation> jours</translation>
    </message>
    <message>
        <source>A comment from the list, at random</source>
        <translation>Un commentaire de la liste, au hasard</translation>
    </message>
    <message>
        <source>This comment:</source>
        <translation>Ce commentaire :</translation>
    </message>
    <message>
        <source>Tell me how each run went (desktop notification)</source>
        <translation>Me dire comment chaque exécution s&apos;est passée (notification du bureau)</translation>
    </message>
    <message>
        <source>Next run: %1</source>
        <translation>Prochaine exécution : %1</translation>
    </message>
    <message>
        <source>Next run: none scheduled</source>
        <translation>Prochaine exécution : aucune prévue</translation>
    </message>
    <message>
        <source>Last run: %1, %2 left, %3 could not be left (exit code %4)</source>
        <translation>Dernière exécution : %1, %2 laissées, %3 n&apos;ont pas pu être laissées (code de sortie %4)</translation>
    </message>
    <message>
        <source>Last run: none yet</source>
        <translation>Dernière exécution : aucune encore</translation>
    </message>
    <message>
        <source>The run signs in with the password saved for %1.</source>
        <translation>L&apos;exécution se connecte avec le mot de passe enregistré pour %1.</translation>
    </message>
    <message>
        <source>No password is saved for this user id: sign in once with &quot;%1&quot; ticked. Where no keyring answers when nobody is there, set security/passwordStore=file in tolvam.ini first.</source>
        <translation>Aucun mot de passe n&apos;est enregistré pour cet identifiant : connectez-vous une fois avec « %1 » coché. Là où aucun trousseau ne répond en votre absence, réglez d&apos;abord security/passwordStore=file dans tolvam.ini.</translation>
    </message>
    <message>
        <source>The daily run needs a user id.</source>
        <translation>L&apos;exécution quotidienne a besoin d&apos;un identifiant.</translation>
    </message>
    <message>
        <source>The daily run needs a comment.</source>
        <translation>L&apos;exécution quotidienne a besoin d&apos;un commentaire.</translation>
    </message>
    <message>
        <source>The daily run&apos;s units could not be written or removed: %1</source>
        <translation>Les unités de l&apos;exécution quotidienne n&apos;ont pas pu être écrites ou supprimées : %1</translation>
    </message>
    <message>
        <source>No user systemd answered (%1). The units are in %2; where a user systemd runs, give these two commands:</source>
        <translation>Aucun systemd utilisateur n&apos;a répondu (%1). Les unités sont dans %2 ; là où un systemd utilisateur tourne, lancez ces deux commandes :</translation>
    </message>
    <message>
        <source>No user systemd answered (%1). The units are removed from %2; where a user systemd runs, give these two commands:</source>
        <translation>Aucun systemd utilisateur n&apos;a répondu (%1). Les unités sont supprimées de %2 ; là où un systemd utilisateur tourne, lancez ces deux commandes :</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>This error has been pasted to your clipboard.  Please email it to </source>
        <translation>Cette erreur a été copiée dans le presse-papiers.  Veuillez l&apos;envoyer par e-mail à </translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Erreur de l&apos;application</translation>
    </message>
    <message>
        <source>Attempt to resume?</source>
        <translation>Tenter de reprendre ?</translation>
    </message>
    <message>
        <source>Attempt to resume application</source>
        <translation>Reprendre l&apos;application</translation>
    </message>
    <message>
        <source>

The report has also been saved in %1</source>
        <translation>

Le rapport a aussi été enregistré dans %1</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Left on %1 with &quot;%2&quot;; the site still lists it.</source>
        <translation>Évalué le %1 avec « %2 » ; le site la liste encore.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Pseudo</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Item#</source>
        <translation>N° objet</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>TransactID</source>
        <translation>N° transaction</translation>
    </message>
    <message>
        <source>%1 is on your never list (%2): Leave Feedback For All Listed skips it.</source>
        <translation>%1 est sur votre liste « ne jamais évaluer » (%2) : « Évaluer toute la liste » saute cette ligne.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The feedback history %1 was not a database it could read. It was renamed to %2 and a new history was started.</source>
        <translation>L&apos;historique des évaluations %1 n&apos;était pas une base de données lisible. Il a été renommé en %2 et un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>The feedback history could not be written: %1.</source>
        <translation>L&apos;historique des évaluations n&apos;a pas pu être écrit : %1.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Pseudo</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partenaire</translation>
    </message>
    <message>
        <source>Item#</source>
        <translation>N° objet</translation>
    </message>
    <message>
        <source>TransactID</source>
        <translation>N° transaction</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt (QSQLITE) is not installed</source>
        <translation>le pilote SQLite de Qt (QSQLITE) n&apos;est pas installé</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>le dossier %1 n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>%1 is not a database and could not be renamed</source>
        <translation>%1 n&apos;est pas une base de données et n&apos;a pas pu être renommé</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program (schema %1, this one knows %2)</source>
        <translation>il a été écrit par une version plus récente du programme (schéma %1, celle-ci connaît %2)</translation>
    </message>
    <message>
        <source>its journal could not be switched to WAL (it is %1)</source>
        <translation>son journal n&apos;a pas pu passer en WAL (il est en %1)</translation>
    </message>
    <message>
        <source>it was not opened</source>
        <translation>il n&apos;a pas été ouvert</translation>
    </message>
    <message>
        <source> The row not written is listed in %1.</source>
        <translation> La ligne non écrite est listée dans %1.</translation>
    </message>
    <message>
        <source> The %1 rows not written are listed in %2.</source>
        <translation> Les %1 lignes non écrites sont listées dans %2.</translation>
    </message>
    <message>
        <source>the file was not free in time</source>
        <translation>le fichier ne s&apos;est pas libéré à temps</translation>
    </message>
    <message>
        <source> The row not written is kept in %1; the next run that finds the history free writes it in.</source>
        <translation> La ligne non écrite est gardée dans %1 ; la prochaine exécution qui trouve l&apos;historique libre l&apos;y écrit.</translation>
    </message>
    <message>
        <source> The %1 rows not written are kept in %2; the next run that finds the history free writes them in.</source>
        <translation> Les %1 lignes non écrites sont gardées dans %2 ; la prochaine exécution qui trouve l&apos;historique libre les y écrit.</translation>
    </message>
    <message>
        <source>A row kept aside by an earlier run is now in the feedback history.</source>
        <translation>Une ligne gardée de côté par une exécution précédente est maintenant dans l&apos;historique des évaluations.</translation>
    </message>
    <message>
        <source>%1 rows kept aside by earlier runs are now in the feedback history.</source>
        <translation>%1 lignes gardées de côté par des exécutions précédentes sont maintenant dans l&apos;historique des évaluations.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Feedback history...</source>
        <translation>Historique des évaluations...</translation>
    </message>
    <message>
        <source>Feedback History (1 row)</source>
        <translation>Historique des évaluations (1 ligne)</translation>
    </message>
    <message>
        <source>Feedback History (%1 rows)</source>
        <translation>Historique des évaluations (%1 lignes)</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>partner, item, title or comment</source>
        <translation>partenaire, objet, titre ou commentaire</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The history could not be saved in %1: %2</source>
        <translation>L&apos;historique n&apos;a pas pu être enregistré dans %1 : %2</translation>
    </message>
    <message>
        <source>The feedback history cannot be shown: %1</source>
        <translation>L&apos;historique des évaluations ne peut pas être affiché : %1</translation>
    </message>
    <message>
        <source>Exported 1 row to %1.</source>
        <translation>1 ligne exportée vers %1.</translation>
    </message>
    <message>
        <source>Exported %1 rows to %2.</source>
        <translation>%1 lignes exportées vers %2.</translation>
    </message>
</context>
<context>
    <name>Net</name>
    <message>
        <source>Login appears to have failed. Check userid or password.</source>
        <translation>La connexion semble avoir échoué. Vérifiez le pseudo ou le mot de passe.</translation>
    </message>
    <message>
        <source>Login Failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>Échec de la connexion.</translation>
    </message>
    <message>
        <source>Retrieving </source>
        <translation>Réception de </translation>
    </message>
    <message>
        <source> byte.</source>
        <translation> octets.</translation>
    </message>
    <message>
        <source>Retrieval complete.</source>
        <translation>Réception terminée.</translation>
    </message>
    <message>
        <source>Still executing last request.</source>
        <translation>La dernière requête est encore en cours.</translation>
    </message>
    <message>
        <source>The address is not a valid web address: %1</source>
        <translation>L&apos;adresse n&apos;est pas une adresse web valide : %1</translation>
    </message>
    <message>
        <source>The request timed out after %1 seconds.</source>
        <translation>La requête a expiré après %1 secondes.</translation>
    </message>
    <message>
        <source>The response is larger than 32 MiB.</source>
        <translation>La réponse dépasse 32 Mio.</translation>
    </message>
    <message>
        <source>The site answered with HTTP status %1.</source>
        <translation>Le site a répondu avec le statut HTTP %1.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>La requête a été annulée.</translation>
    </message>
    <message>
        <source>The site redirected to another address: %1</source>
        <translation>Le site a redirigé vers une autre adresse : %1</translation>
    </message>
    <message>
        <source>The site redirected more than %1 times.</source>
        <translation>Le site a redirigé plus de %1 fois.</translation>
    </message>
    <message>
        <source>The site&apos;s answer is not valid HTTP.</source>
        <translation>La réponse du site n&apos;est pas du HTTP valide.</translation>
    </message>
    <message>
        <source>The site closed the connection before its answer was complete.</source>
        <translation>Le site a fermé la connexion avant la fin de sa réponse.</translation>
    </message>
    <message>
        <source>The connection closed as the post went out; it was not sent a second time.</source>
        <translation>La connexion s&apos;est fermée pendant l&apos;envoi ; il n&apos;a pas été renvoyé une seconde fois.</translation>
    </message>
    <message>
        <source>%1 (proxy %2).</source>
        <translation>%1 (proxy %2).</translation>
    </message>
    <message>
        <source>The file of trusted certificate authorities holds no certificate: %1</source>
        <translation>Le fichier des autorités de certification reconnues ne contient aucun certificat : %1</translation>
    </message>
    <message>
        <source>No post was sent, so no answer came.</source>
        <translation>Aucun envoi n&apos;a été fait, donc aucune réponse n&apos;est venue.</translation>
    </message>
    <message>
        <source>The site&apos;s certificate was refused (%1). An authority to trust besides the system&apos;s is named by the setting security/caCertificates in tolvam.ini.</source>
        <translation>Le certificat du site a été refusé (%1). Une autorité de certification à laquelle se fier en plus de celles du système se nomme dans le réglage security/caCertificates de tolvam.ini.</translation>
    </message>
    <message>
        <source>The site redirected the post to an address it had already gone to; it was not sent there again: %1</source>
        <translation>Le site a redirigé l&apos;envoi vers une adresse où il était déjà allé ; il n&apos;y a pas été renvoyé : %1</translation>
    </message>
</context>
<context>
    <name>Notify</name>
    <message>
        <source>When the run ends, tell how it went in a desktop notification.</source>
        <translation>À la fin de l&apos;exécution, dire comment elle s&apos;est passée par une notification du bureau.</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 laissées</translation>
    </message>
    <message>
        <source>%1 left, %2 could not be left</source>
        <translation>%1 laissées, %2 n&apos;ont pas pu être laissées</translation>
    </message>
    <message>
        <source>%1 transactions await feedback</source>
        <translation>%1 transactions attendent une évaluation</translation>
    </message>
    <message>
        <source>the run failed (exit code %1)</source>
        <translation>l&apos;exécution a échoué (code de sortie %1)</translation>
    </message>
    <message>
        <source>the run was stopped (exit code %1)</source>
        <translation>l&apos;exécution a été arrêtée (code de sortie %1)</translation>
    </message>
    <message>
        <source>Could not be left for: %1.</source>
        <translation>N&apos;a pas pu être laissée pour : %1.</translation>
    </message>
    <message>
        <source>The report: %1</source>
        <translation>Le rapport : %1</translation>
    </message>
    <message>
        <source>What went wrong is on the run&apos;s standard error (for a daily run: journalctl --user).</source>
        <translation>Ce qui n&apos;a pas marché figure sur la sortie d&apos;erreur de l&apos;exécution (pour l&apos;exécution quotidienne : journalctl --user).</translation>
    </message>
    <message>
        <source>The window&apos;s feedback history (Ctrl+H) lists every post.</source>
        <translation>L&apos;historique des évaluations de la fenêtre (Ctrl+H) liste chaque envoi.</translation>
    </message>
    <message>
        <source>no desktop notification sent: %1</source>
        <translation>aucune notification du bureau envoyée : %1</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>pas de bus de session</translation>
    </message>
    <message>
        <source>no notification service answered on the session bus (%1)</source>
        <translation>aucun service de notification n&apos;a répondu sur le bus de session (%1)</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>left</source>
        <translation>laissée</translation>
    </message>
    <message>
        <source>could not be left</source>
        <translation>impossible</translation>
    </message>
    <message>
        <source>refused by the site</source>
        <translation>refusée par le site</translation>
    </message>
    <message>
        <source>already left; the site refused it again</source>
        <translation>déjà laissée ; le site l&apos;a refusée à nouveau</translation>
    </message>
    <message>
        <source>skipped as left before</source>
        <translation>ignorée, déjà laissée</translation>
    </message>
    <message>
        <source>dry run</source>
        <translation>essai à blanc</translation>
    </message>
    <message>
        <source>skipped: never list</source>
        <translation>ignorée : liste « ne jamais évaluer »</translation>
    </message>
</context>
<context>
    <name>Retrieval</name>
    <message>
        <source>60 Days</source>
        <translation>60 jours</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 jours</translation>
    </message>
    <message>
        <source>15 Days</source>
        <translation>15 jours</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>-- Feedbacks Retrieved</source>
        <translation>-- Transactions récupérées</translation>
    </message>
    <message>
        <source> Feedbacks Retrieved.</source>
        <translation> transactions récupérées.</translation>
    </message>
    <message>
        <source> -- COMPLETE.</source>
        <translation> -- TERMINÉ.</translation>
    </message>
    <message>
        <source> -- STOPPED.</source>
        <translation> -- ARRÊTÉ.</translation>
    </message>
    <message>
        <source>Opening feedback page </source>
        <translation>Ouverture de la page d&apos;évaluations </translation>
    </message>
    <message>
        <source>Feedback page retrieved.</source>
        <translation>Page d&apos;évaluations récupérée.</translation>
    </message>
    <message>
        <source>Parsing stage 1...</source>
        <translation>Lecture, étape 1...</translation>
    </message>
    <message>
        <source>Parsing stage 1 complete.</source>
        <translation>Lecture, étape 1 terminée.</translation>
    </message>
    <message>
        <source>Need to login...</source>
        <translation>Connexion nécessaire...</translation>
    </message>
    <message>
        <source>Completed Retrieval of Feedback # </source>
        <translation>Transaction récupérée : n° </translation>
    </message>
    <message>
        <source>Date threshold reached.</source>
        <translation>Limite de date atteinte.</translation>
    </message>
    <message>
        <source>Feedback retrieval complete.</source>
        <translation>Récupération terminée.</translation>
    </message>
    <message>
        <source>You must login first.</source>
        <translation>Vous devez d&apos;abord vous connecter.</translation>
    </message>
    <message>
        <source>Stopped: the site repeated page %1.</source>
        <translation>Arrêté : le site a répété la page %1.</translation>
    </message>
    <message>
        <source>Stopped: the site still listed transactions after page %1.</source>
        <translation>Arrêté : le site listait encore des transactions après la page %1.</translation>
    </message>
    <message>
        <source>Retrieval stopped.</source>
        <translation>Récupération arrêtée.</translation>
    </message>
    <message>
        <source>a search cannot start at position %1</source>
        <translation>une recherche ne peut pas commencer à la position %1</translation>
    </message>
    <message>
        <source>a backward search cannot start at position %1</source>
        <translation>une recherche à rebours ne peut pas commencer à la position %1</translation>
    </message>
    <message>
        <source>a cut cannot start at position %1</source>
        <translation>un extrait ne peut pas commencer à la position %1</translation>
    </message>
    <message>
        <source>a cut cannot be %1 characters long</source>
        <translation>un extrait ne peut pas faire %1 caractères</translation>
    </message>
    <message>
        <source>The page has no pass field (name=&quot;pass): it is not a page of transactions.</source>
        <translation>La page n&apos;a pas de champ pass (name=&quot;pass) : ce n&apos;est pas une page de transactions.</translation>
    </message>
    <message>
        <source>The pass field has no closing double quote after its &quot;.&quot;.</source>
        <translation>Le champ pass n&apos;a pas de guillemet double fermant après son « . ».</translation>
    </message>
    <message>
        <source>No &apos;&gt;&apos; before the record at position %1.</source>
        <translation>Pas de &apos;&gt;&apos; avant l&apos;entrée à la position %1.</translation>
    </message>
    <message>
        <source>The type of the record at position %1 has no end: a &apos;&lt;&apos; follows its &apos;&gt;&apos; too closely.</source>
        <translation>Le type de l&apos;entrée à la position %1 n&apos;a pas de fin : un &apos;&lt;&apos; suit son &apos;&gt;&apos; de trop près.</translation>
    </message>
    <message>
        <source>No link end after the type of the record at position %1.</source>
        <translation>Pas de fin de lien après le type de l&apos;entrée à la position %1.</translation>
    </message>
    <message>
        <source>The user id of the record at position %1 has no end.</source>
        <translation>Le pseudo de l&apos;entrée à la position %1 n&apos;a pas de fin.</translation>
    </message>
    <message>
        <source>No link end after &quot;Item Title:&quot; of the record at position %1.</source>
        <translation>Pas de fin de lien après « Item Title: » de l&apos;entrée à la position %1.</translation>
    </message>
    <message>
        <source>The title of the record at position %1 has no &apos;&gt;&apos; before it but the page&apos;s first.</source>
        <translation>Le titre de l&apos;entrée à la position %1 n&apos;a pas d&apos;autre &apos;&gt;&apos; avant lui que le premier de la page.</translation>
    </message>
    <message>
        <source>The title of the record at position %1 has no end.</source>
        <translation>Le titre de l&apos;entrée à la position %1 n&apos;a pas de fin.</translation>
    </message>
    <message>
        <source>The item number of the record at position %1 has no end: no double quote after its &quot;item=&quot;.</source>
        <translation>Le numéro d&apos;objet de l&apos;entrée à la position %1 n&apos;a pas de fin : pas de guillemet double après son « item= ».</translation>
    </message>
    <message>
        <source>No second &quot;&lt;/FONT&gt;&quot; after &quot;Time:&quot; of the record at position %1.</source>
        <translation>Pas de second « &lt;/FONT&gt; » après « Time: » de l&apos;entrée à la position %1.</translation>
    </message>
    <message>
        <source>The end time of the record at position %1 has no end.</source>
        <translation>L&apos;heure de fin de l&apos;entrée à la position %1 n&apos;a pas de fin.</translation>
    </message>
    <message>
        <source>The end time &quot;%2&quot; of the record at position %1 is not a date.</source>
        <translation>L&apos;heure de fin « %2 » de l&apos;entrée à la position %1 n&apos;est pas une date.</translation>
    </message>
    <message>
        <source>The date box holds &quot;%1&quot;, which is not a date; write it as month/day/year, e.g. 4/20/2003.</source>
        <translation>Le champ de date contient « %1 », qui n&apos;est pas une date ; écrivez-la mois/jour/année, p. ex. 4/20/2003.</translation>
    </message>
    <message>
        <source>The transaction id of the record at position %1 has no end: no value in double quotes after &quot;TransactID&quot;.</source>
        <translation>Le numéro de transaction de l&apos;entrée à la position %1 n&apos;a pas de fin : pas de valeur entre guillemets doubles après « TransactID ».</translation>
    </message>
    <message>
        <source>The date %1 cannot be read. Write it as month/day/year (4/20/2003), as year-month-day (2003-04-20) or with the month&apos;s name (Apr 20, 2003), or choose All.</source>
        <translation>La date %1 est illisible. Écrivez-la mois/jour/année (4/20/2003), année-mois-jour (2003-04-20) ou avec le nom anglais du mois (Apr 20, 2003), ou choisissez Tout.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The setting passwordFileKey in %1 is empty. An empty key would not protect the saved password, so the default key is used.</source>
        <translation>Le réglage passwordFileKey dans %1 est vide. Une clé vide ne protégerait pas le mot de passe enregistré : la clé par défaut est utilisée.</translation>
    </message>
    <message>
        <source>The setting proxy in %1 is neither &quot;system&quot;, &quot;none&quot; nor a proxy&apos;s address such as http://proxy.example:3128, so the system&apos;s proxy settings are used.</source>
        <translation>Le réglage proxy dans %1 n&apos;est ni « system », ni « none », ni l&apos;adresse d&apos;un proxy comme http://proxy.example:3128 : les réglages de proxy du système sont utilisés.</translation>
    </message>
    <message>
        <source>The setting charset in %1 names no character set this system knows (&quot;%2&quot;), so Windows-1252 is used.</source>
        <translation>Le réglage charset dans %1 ne nomme aucun jeu de caractères connu de ce système (« %2 ») : Windows-1252 est utilisé.</translation>
    </message>
    <message>
        <source>The setting caCertificates in %1 names a file that cannot be read (%2): no further certificate authority is trusted.</source>
        <translation>Le réglage caCertificates dans %1 nomme un fichier illisible (%2) : aucune autorité de certification supplémentaire n&apos;est reconnue.</translation>
    </message>
    <message>
        <source>The setting passwordStore in %1 is &quot;%2&quot;; it can be keyring or file, so the keyring is used.</source>
        <translation>Le réglage passwordStore dans %1 vaut « %2 » ; il peut valoir keyring ou file : le trousseau est utilisé.</translation>
    </message>
    <message>
        <source>The setting passwordFileKey in %1 is empty. An empty key would not protect the saved password.</source>
        <translation>Le réglage passwordFileKey dans %1 est vide. Une clé vide ne protégerait pas le mot de passe enregistré.</translation>
    </message>
    <message>
        <source>The setting proxy in %1 is neither &quot;system&quot;, &quot;none&quot; nor a proxy&apos;s address such as http://proxy.example:3128.</source>
        <translation>Le réglage proxy dans %1 n&apos;est ni « system », ni « none », ni l&apos;adresse d&apos;un proxy comme http://proxy.example:3128.</translation>
    </message>
    <message>
        <source>The setting charset in %1 names no character set this system knows (&quot;%2&quot;).</source>
        <translation>Le réglage charset dans %1 ne nomme aucun jeu de caractères connu de ce système (« %2 »).</translation>
    </message>
    <message>
        <source>The setting caCertificates in %1 names a file that cannot be read (%2).</source>
        <translation>Le réglage caCertificates dans %1 nomme un fichier illisible (%2).</translation>
    </message>
    <message>
        <source>The setting passwordStore in %1 is &quot;%2&quot;; it can be keyring or file.</source>
        <translation>Le réglage passwordStore dans %1 vaut « %2 » ; il peut valoir keyring ou file.</translation>
    </message>
    <message>
        <source>The setting commentLimit in %1 is &quot;%2&quot;; it can be a whole number of characters from 1 to %3, or 0 for no limit, so %4 is used.</source>
        <translation>Le réglage commentLimit dans %1 vaut « %2 » ; il peut valoir un nombre entier de caractères de 1 à %3, ou 0 pour aucune limite : %4 est utilisé.</translation>
    </message>
    <message>
        <source>The setting commentLimit in %1 is &quot;%2&quot;; it can be a whole number of characters from 1 to %3, or 0 for no limit.</source>
        <translation>Le réglage commentLimit dans %1 vaut « %2 » ; il peut valoir un nombre entier de caractères de 1 à %3, ou 0 pour aucune limite.</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Tolvamere - by Quiverly Software</source>
        <translation>Tolvamere - par Quiverly Software</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Get Feedback</source>
        <translation>Charger la liste</translation>
    </message>
    <message>
        <source>older than</source>
        <translation>avant le</translation>
    </message>
    <message>
        <source>Random (from list)</source>
        <translation>Au hasard (liste)</translation>
    </message>
    <message>
        <source>Leave Feedback For All Listed</source>
        <translation>Évaluer toute la liste</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>Leave Feedback For Selected</source>
        <translation>Évaluer la sélection</translation>
    </message>
    <message>
        <source>-- Feedbacks Retrieved</source>
        <translation>-- Transactions récupérées</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Comment for this transaction...</source>
        <translation>Commentaire pour cette transaction...</translation>
    </message>
    <message>
        <source>Clear comment</source>
        <translation>Effacer le commentaire</translation>
    </message>
    <message>
        <source>Leave feedback for the rows not yet left</source>
        <translation>Évaluer les lignes pas encore évaluées</translation>
    </message>
    <message>
        <source>Comment for this transaction</source>
        <translation>Commentaire pour cette transaction</translation>
    </message>
    <message>
        <source>Comment for %1, posted instead of the chosen one:</source>
        <translation>Commentaire pour %1, envoyé à la place de celui choisi :</translation>
    </message>
    <message>
        <source>The item page could not be opened: no web browser is set up.</source>
        <translation>La page de l&apos;objet n&apos;a pas pu être ouverte : aucun navigateur web n&apos;est configuré.</translation>
    </message>
    <message>
        <source>Step 1 - Login - Provide your ebay user id and password.</source>
        <translation>Étape 1 - Connexion - Votre pseudo eBay et mot de passe.</translation>
    </message>
    <message>
        <source>You can optionally save your password by checking &apos;Save Password For Future Use&apos;</source>
        <translation>Vous pouvez enregistrer votre mot de passe en cochant &apos;Mémoriser le mot de passe&apos;</translation>
    </message>
    <message>
        <source>Step 2 -Get Feedback -Click the &apos;Get Feedback&apos; button and the grid will fill with outstanding feedback.  By filling out the date field, you can limit the feedback returned to just transactions before that date.</source>
        <translation>Étape 2 - Charger la liste - Cliquez sur &apos;Charger la liste&apos; et le tableau se remplit des évaluations en attente. Avec le champ de date, vous limitez la liste aux transactions antérieures à cette date.</translation>
    </message>
    <message>
        <source>Step 3 -Select Feedback - Select the random feedback option to leave feedback from a list of various feedback choices.  (You can manage the provided list by clicking the     button.)  Or, you may fill out the feedback field to leave just that specified feedback for each person in that list.</source>
        <translation>Étape 3 - Choisir l&apos;évaluation - Choisissez &apos;Au hasard&apos; pour laisser des évaluations tirées d&apos;une liste de textes variés. (Le bouton       permet de gérer cette liste.) Ou remplissez le champ d&apos;évaluation pour laisser exactement ce texte à chaque personne de la liste.</translation>
    </message>
    <message>
        <source>Step 4 -Leave Feedback - The program will leave the feedbacks and offer a report of its results.</source>
        <translation>Étape 4 - Évaluer - Le programme laisse les évaluations et présente un rapport des résultats.</translation>
    </message>
    <message>
        <source>TIP: Double click on any line of the grid to pop open a browser window that directs you straight to that auction.</source>
        <translation>ASTUCE : un double-clic sur une ligne du tableau ouvre une fenêtre du navigateur directement sur cette enchère.</translation>
    </message>
    <message>
        <source>For additional help/comments, feel free to e-mail:</source>
        <translation>Pour toute aide ou remarque, écrivez à :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The control library %1 could not be loaded.</source>
        <translation>La bibliothèque de contrôles %1 n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>%1: no class factory for %2</source>
        <translation>%1 : aucune fabrique de classe pour %2</translation>
    </message>
    <message>
        <source>Keys: Alt+L Login, Alt+G Get Feedback, Alt+E the comment list, Alt+A For All Listed, Alt+S For Selected, Alt+H Help, Alt+X Exit. F2 gives the selected row a comment of its own, Ctrl+H shows the feedback history, and Esc stops a run.</source>
        <translation>Touches : Alt+L Connexion, Alt+G Charger la liste, Alt+E commentaires, Alt+A tout évaluer, Alt+S évaluer la sélection, Alt+H Aide, Alt+X Quitter. F2 : commentaire propre à la ligne, Ctrl+H : historique, Échap : arrêter.</translation>
    </message>
    <message>
        <source>Usage: tolvam [OPTIONS]
Opens the %1 window: sign in to the auction site, get the transactions awaiting feedback, leave it.
The command line without a window is tolvam-cli.

Options:
  -h, --help, --help-all  Print this help and end.
  --version               Print the version and end.
</source>
        <translation>Usage : tolvam [OPTIONS]
Ouvre la fenêtre de %1 : se connecter au site d&apos;enchères, obtenir les transactions en attente d&apos;évaluation, les évaluer.
La ligne de commande sans fenêtre est tolvam-cli.

Options :
  -h, --help, --help-all  Afficher cette aide et terminer.
  --version               Afficher la version et terminer.
</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY: %1); tolvam-cli works without one</source>
        <translation>aucun écran où ouvrir la fenêtre (DISPLAY : %1) ; tolvam-cli fonctionne sans écran</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>Never leave feedback for %1</source>
        <translation>Ne jamais évaluer %1</translation>
    </message>
    <message>
        <source>Leave feedback for %1 again</source>
        <translation>Évaluer de nouveau %1</translation>
    </message>
    <message>
        <source>The never list %1 could not be changed: %2</source>
        <translation>La liste « ne jamais évaluer » %1 n&apos;a pas pu être modifiée : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot go on the never list: its user id holds a &quot;#&quot;.</source>
        <translation>« %1 » ne peut pas aller sur la liste « ne jamais évaluer » : son pseudo contient un « # ».</translation>
    </message>
</context>
<context>
    <name>SignIn</name>
    <message>
        <source>Logging in to auction site...</source>
        <translation>Connexion au site d&apos;enchères...</translation>
    </message>
    <message>
        <source>Login complete.</source>
        <translation>Connexion terminée.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Pseudo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Save Password For Future Use</source>
        <translation>Mémoriser le mot de passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>user ID</source>
        <translation>pseudo</translation>
    </message>
    <message>
        <source>password</source>
        <translation>mot de passe</translation>
    </message>
    <message>
        <source>The %1 contains the character &quot;%2&quot;, which the auction site cannot receive. Please type it without that character.</source>
        <translation>Le champ %1 contient le caractère « %2 », que le site d&apos;enchères ne peut pas recevoir. Veuillez le saisir sans ce caractère.</translation>
    </message>
    <message>
        <source>The password could not be saved in %1: %2</source>
        <translation>Le mot de passe n&apos;a pas pu être enregistré dans %1 : %2</translation>
    </message>
    <message>
        <source>The saved password could not be deleted from %1: %2</source>
        <translation>Le mot de passe enregistré n&apos;a pas pu être supprimé de %1 : %2</translation>
    </message>
    <message>
        <source>the keyring</source>
        <translation>votre trousseau de clés</translation>
    </message>
    <message>
        <source>Password saved in a file, since no keyring answered.</source>
        <translation>Mot de passe enregistré dans un fichier, car aucun trousseau n&apos;a répondu.</translation>
    </message>
    <message>
        <source>The keyring did not answer within 5 seconds.</source>
        <translation>Le trousseau n&apos;a pas répondu dans les 5 secondes.</translation>
    </message>
</context>
<context>
    <name>Submission</name>
    <message>
        <source>The comment list could not be read from %1: %2

The file was left as it is; it is replaced only if you change the list here.</source>
        <translation>La liste des commentaires n&apos;a pas pu être lue dans %1 : %2

Le fichier reste tel quel ; il n&apos;est remplacé que si vous modifiez la liste ici.</translation>
    </message>
    <message>
        <source>The comment list could not be saved in %1: %2</source>
        <translation>La liste des commentaires n&apos;a pas pu être enregistrée dans %1 : %2</translation>
    </message>
    <message>
        <source>Feedbacks</source>
        <translation>Évaluations</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add feedback:</source>
        <translation>Nouvelle évaluation :</translation>
    </message>
    <message>
        <source>Add Feedback</source>
        <translation>Ajouter une évaluation</translation>
    </message>
    <message>
        <source>Edit feedback:</source>
        <translation>Modifier l&apos;évaluation :</translation>
    </message>
    <message>
        <source>Edit Feedback</source>
        <translation>Modifier l&apos;évaluation</translation>
    </message>
    <message>
        <source>The comment holds &quot;%1&quot;, which the comment list cannot store. Nothing was changed.</source>
        <translation>Le commentaire contient « %1 », que la liste des commentaires ne peut pas conserver. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>You need to get some feedback first.</source>
        <translation>Chargez d&apos;abord la liste.</translation>
    </message>
    <message>
        <source>Leave Feedback Error</source>
        <translation>Erreur d&apos;évaluation</translation>
    </message>
    <message>
        <source>You must select a transaction first.</source>
        <translation>Sélectionnez d&apos;abord une transaction.</translation>
    </message>
    <message>
        <source>Leave Feedback</source>
        <translation>Évaluer</translation>
    </message>
    <message>
        <source>You tried to specify blank feedback!</source>
        <translation>Vous avez indiqué une évaluation vide !</translation>
    </message>
    <message>
        <source>Blank Feedback</source>
        <translation>Évaluation vide</translation>
    </message>
    <message>
        <source>Your comment list is empty. Add comments with the ... button, or type a comment.</source>
        <translation>Votre liste de commentaires est vide. Ajoutez-en avec le bouton ... ou tapez un commentaire.</translation>
    </message>
    <message>
        <source>Leaving feed feedback for </source>
        <translation>Évaluation de </translation>
    </message>
    <message>
        <source>Left feed feedback for </source>
        <translation>Évalué : </translation>
    </message>
    <message>
        <source>Could not leave feedback for </source>
        <translation>Évaluation impossible pour </translation>
    </message>
    <message>
        <source>The comment or user id holds &quot;%1&quot;, which the site&apos;s code page cannot carry.</source>
        <translation>Le commentaire ou le pseudo contient « %1 », que la page de codes du site ne peut pas transmettre.</translation>
    </message>
    <message>
        <source>Feedback operation complete.</source>
        <translation>Évaluations terminées.</translation>
    </message>
    <message>
        <source>%v of %m</source>
        <translation>%v sur %m</translation>
    </message>
    <message>
        <source> has been left:</source>
        <translation> – évaluation laissée :</translation>
    </message>
    <message>
        <source> could not be left:</source>
        <translation> – évaluation impossible :</translation>
    </message>
    <message>
        <source> skipped, left before on %1:</source>
        <translation> – ignorée, déjà évaluée le %1 :</translation>
    </message>
    <message>
        <source>Stopping after this feedback...</source>
        <translation>Arrêt après cette évaluation...</translation>
    </message>
    <message>
        <source>The site refused the feedback for %1. Sign in again, then leave feedback for the rows not yet left.</source>
        <translation>Le site a refusé l&apos;évaluation pour %1. Reconnectez-vous, puis évaluez les lignes pas encore évaluées.</translation>
    </message>
    <message>
        <source>%1 of these transactions were left before. Leave feedback for them again?</source>
        <translation>%1 de ces transactions ont déjà été évaluées. Les évaluer à nouveau ?</translation>
    </message>
    <message>
        <source>the site answered that the session is not valid</source>
        <translation>le site a répondu que la session n&apos;est pas valide</translation>
    </message>
    <message>
        <source>the site&apos;s answer did not arrive in full</source>
        <translation>la réponse du site n&apos;est pas arrivée en entier</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2; %3 not attempted.</source>
        <translation>Arrêté après %1 sur %2 ; %3 non tentées.</translation>
    </message>
    <message>
        <source>Feedback Results</source>
        <translation>Résultats des évaluations</translation>
    </message>
    <message>
        <source> already left; the site refused it again:</source>
        <translation> – déjà laissée ; le site a refusé la répétition :</translation>
    </message>
    <message>
        <source>Feedback for %1 was left already.</source>
        <translation>L&apos;évaluation de %1 avait déjà été laissée.</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 laissées</translation>
    </message>
    <message>
        <source>%1 could not be left</source>
        <translation>%1 impossibles</translation>
    </message>
    <message>
        <source>%1 refused as already left</source>
        <translation>%1 refusées car déjà laissées</translation>
    </message>
    <message>
        <source>%1 skipped as left before</source>
        <translation>%1 ignorées car déjà laissées</translation>
    </message>
    <message>
        <source>%1 not attempted</source>
        <translation>%1 non tentées</translation>
    </message>
    <message>
        <source>The comment list %1 could not be read: %2

Add comments with the ... button, or type a comment.</source>
        <translation>La liste de commentaires %1 n&apos;a pas pu être lue : %2

Ajoutez-en avec le bouton ... ou tapez un commentaire.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 not attempted (limit)</source>
        <translation>%1 non tentées (limite)</translation>
    </message>
    <message>
        <source> skipped: on your never list</source>
        <translation> – ignorée : sur votre liste « ne jamais évaluer »</translation>
    </message>
    <message>
        <source>The never list %1 could not be read: %2

No feedback was left, so that none goes to a partner on it.</source>
        <translation>La liste « ne jamais évaluer » %1 n&apos;a pas pu être lue : %2

Aucune évaluation n&apos;a été laissée, pour qu&apos;aucun partenaire de la liste n&apos;en reçoive.</translation>
    </message>
    <message>
        <source>%1 is on your never list (%2). Leave feedback for this transaction anyway?</source>
        <translation>%1 est sur votre liste « ne jamais évaluer » (%2). Évaluer quand même cette transaction ?</translation>
    </message>
    <message>
        <source>%1 skipped (never list)</source>
        <translation>%1 ignorées (liste « ne jamais évaluer »)</translation>
    </message>
    <message>
        <source>These transactions were listed for %1. Click Get Feedback to list those of %2 before leaving feedback.</source>
        <translation>Ces transactions ont été chargées pour %1. Cliquez sur « Charger la liste » pour charger celles de %2 avant de laisser des évaluations.</translation>
    </message>
</context>
</TS>
