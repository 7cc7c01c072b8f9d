<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Accessibility</name>
    <message>
        <source>Edit the comment list</source>
        <translation>Kommentarliste bearbeiten</translation>
    </message>
    <message>
        <source>Specific comment</source>
        <translation>Eigener Kommentar</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Transactions awaiting feedback</source>
        <translation>Transaktionen, die auf Bewertung warten</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Leaves feedback on the auction site without the window, on the window&apos;s own settings and files.</source>
        <translation>Gibt Bewertungen auf der Auktionsseite ohne das Fenster ab, mit den Einstellungen und Dateien des Fensters.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are: %2</source>
        <translation>unbekannter Befehl „%1“; die Befehle sind: %2</translation>
    </message>
    <message>
        <source>Lists the transactions awaiting feedback.</source>
        <translation>Listet die Transaktionen auf, die noch auf eine Bewertung warten.</translation>
    </message>
    <message>
        <source>Leaves positive feedback for the transactions awaiting it, one after another.</source>
        <translation>Gibt für die wartenden Transaktionen nacheinander positive Bewertungen ab.</translation>
    </message>
    <message>
        <source>Prints the feedback history: every feedback posted by the window or the command line.</source>
        <translation>Gibt den Bewertungsverlauf aus: jede Bewertung, die das Fenster oder die Befehlszeile abgegeben hat.</translation>
    </message>
    <message>
        <source>The user id to sign in with.</source>
        <translation>Die Nutzer-ID für die Anmeldung.</translation>
    </message>
    <message>
        <source>Only transactions that ended more than DAYS days ago.</source>
        <translation>Nur Transaktionen, die vor mehr als TAGE Tagen endeten.</translation>
    </message>
    <message>
        <source>Output format: %1 (default %2).</source>
        <translation>Ausgabeformat: %1 (Vorgabe %2).</translation>
    </message>
    <message>
        <source>A comment drawn from the comment list for each feedback.</source>
        <translation>Für jede Bewertung ein aus der Kommentarliste gezogener Kommentar.</translation>
    </message>
    <message>
        <source>Only feedback posted from DATE on: 2026-12-16 or 12/16/2026 (from local midnight), or an ISO 8601 time.</source>
        <translation>Nur Bewertungen ab DATUM: 2026-12-16 oder 12/16/2026 (ab Mitternacht Ortszeit) oder eine Zeit nach ISO 8601.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>--user ID is required</source>
        <translation>--user ID ist erforderlich</translation>
    </message>
    <message>
        <source>no password: give it on standard input with --password-stdin, or save it in the window&apos;s sign-in</source>
        <translation>kein Passwort: über die Standardeingabe mit --password-stdin angeben oder bei der Anmeldung im Fenster speichern</translation>
    </message>
    <message>
        <source>give --older-than or --before, not both</source>
        <translation>--older-than oder --before angeben, nicht beides</translation>
    </message>
    <message>
        <source>--older-than needs a number of days from 0 to 36500, not &quot;%1&quot;</source>
        <translation>--older-than braucht eine Zahl von Tagen zwischen 0 und 36500, nicht „%1“</translation>
    </message>
    <message>
        <source>--format must be one of: %1</source>
        <translation>--format muss eines davon sein: %1</translation>
    </message>
    <message>
        <source>give exactly one of --comment TEXT and --random</source>
        <translation>genau eines von --comment TEXT und --random angeben</translation>
    </message>
    <message>
        <source>--limit needs a positive number, not &quot;%1&quot;</source>
        <translation>--limit braucht eine positive Zahl, nicht „%1“</translation>
    </message>
    <message>
        <source>--random: the comment list %1 holds no comment</source>
        <translation>--random: die Kommentarliste %1 enthält keinen Kommentar</translation>
    </message>
    <message>
        <source>--since: the date &quot;%1&quot; cannot be read; write it as 2026-12-16, 12/16/2026 or 2026-12-16T09:30:00</source>
        <translation>--since: das Datum „%1“ ist nicht lesbar; als 2026-12-16, 12/16/2026 oder 2026-12-16T09:30:00 schreiben</translation>
    </message>
    <message>
        <source>the feedback history cannot be read: %1</source>
        <translation>der Bewertungsverlauf ist nicht lesbar: %1</translation>
    </message>
    <message>
        <source>the site did not list the transactions: not signed in</source>
        <translation>die Seite hat die Transaktionen nicht aufgelistet: nicht angemeldet</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>DAYS</source>
        <translation>TAGE</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATUM</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>%1 of %2: %3 left</source>
        <translation>%1 von %2: %3 bewertet</translation>
    </message>
    <message>
        <source>%1 of %2: %3 could not be left</source>
        <translation>%1 von %2: %3 konnte nicht bewertet werden</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>abbrechen</translation>
    </message>
    <message>
        <source>sign-in</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>retrieval</source>
        <translation>Abruf</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>feedback</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>the comment holds &quot;%1&quot;, which the site&apos;s character set (%2) cannot carry; nothing was posted</source>
        <translation>der Kommentar enthält „%1“, das der Zeichensatz der Seite (%2) nicht übertragen kann; nichts wurde gesendet</translation>
    </message>
    <message>
        <source>usage: tolvam-cli COMMAND [OPTIONS]   (tolvam-cli COMMAND --help; tolvam-cli --version)</source>
        <translation>Aufruf: tolvam-cli BEFEHL [OPTIONEN]   (tolvam-cli BEFEHL --help; tolvam-cli --version)</translation>
    </message>
    <message>
        <source>Only transactions that ended before DATE: month/day/year (4/20/2003) or ISO (2003-04-20).</source>
        <translation>Nur Transaktionen, die vor DATUM endeten: Monat/Tag/Jahr (4/20/2003) oder ISO (2003-04-20).</translation>
    </message>
    <message>
        <source>Read the password from the first line of standard input (otherwise the saved password, from the keyring or the file).</source>
        <translation>Das Passwort aus der ersten Zeile der Standardeingabe lesen (sonst das gespeicherte Passwort, aus dem Schlüsselbund oder der Datei).</translation>
    </message>
    <message>
        <source>(%1 on %2)</source>
        <translation>(%1 am %2)</translation>
    </message>
    <message>
        <source>Post for transactions left before as well (otherwise they are skipped).</source>
        <translation>Auch schon bewertete Transaktionen erneut bewerten (sonst werden sie übersprungen).</translation>
    </message>
    <message>
        <source>Use the data folder DIR (settings, saved password, comment list, history) instead of the window&apos;s.</source>
        <translation>Den Datenordner ORDNER (Einstellungen, gespeichertes Passwort, Kommentarliste, Verlauf) statt des Ordners des Fensters verwenden.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>ORDNER</translation>
    </message>
    <message>
        <source>%1 of %2: %3 already left; the site refused it again</source>
        <translation>%1 von %2: %3 schon bewertet; die Seite hat die Wiederholung abgelehnt</translation>
    </message>
    <message>
        <source>the keyring holding the saved password is locked; give the password with --password-stdin, or set security/passwordStore=file in tolvam.ini and save it again</source>
        <translation>der Schlüsselbund mit dem gespeicherten Passwort ist gesperrt; das Passwort mit --password-stdin angeben oder security/passwordStore=file in tolvam.ini setzen und es erneut speichern</translation>
    </message>
    <message>
        <source>the keyring did not answer within 5 seconds; give the password with --password-stdin, or set security/passwordStore=file in tolvam.ini and save it again</source>
        <translation>der Schlüsselbund hat nicht innerhalb von 5 Sekunden geantwortet; das Passwort mit --password-stdin angeben oder security/passwordStore=file in tolvam.ini setzen und es erneut speichern</translation>
    </message>
    <message>
        <source>--before: the date &quot;%1&quot; cannot be read; write it as month/day/year (4/20/2003) or 2003-04-20</source>
        <translation>--before: das Datum „%1“ ist nicht lesbar; als Monat/Tag/Jahr (4/20/2003) oder 2003-04-20 schreiben</translation>
    </message>
    <message>
        <source>--data-dir: &quot;%1&quot; is not a folder</source>
        <translation>--data-dir: „%1“ ist kein Ordner</translation>
    </message>
    <message>
        <source>--comment needs a text that is not blank</source>
        <translation>--comment braucht einen Text, der nicht leer ist</translation>
    </message>
    <message>
        <source>Exit codes: 0 done; 1 some feedback could not be left; 2 the site refused the sign-in or a feedback; 3 wrong arguments or settings; 4 a page could not be read or the site not reached; 5 the site cut the list short (it repeated a page, or still listed transactions after 1000 pages): the list so far was printed, and leave posted it; 130, 143 stopped by SIGINT, SIGTERM.</source>
        <translation>Exit-Codes: 0 erledigt; 1 einige Bewertungen konnten nicht abgegeben werden; 2 die Seite hat die Anmeldung oder eine Bewertung abgelehnt; 3 falsche Argumente oder Einstellungen; 4 eine Seite konnte nicht gelesen oder die Seite nicht erreicht werden; 5 die Seite hat die Liste vorzeitig beendet (sie wiederholte eine Seite oder listete nach 1000 Seiten noch Transaktionen): die Liste bis dahin wurde ausgegeben, und leave hat sie bewertet; 130, 143 durch SIGINT, SIGTERM angehalten.</translation>
    </message>
    <message>
        <source>Print each partner, item number and title with the comment it would get, or that a run would skip it, then the summary the run would print; post nothing.</source>
        <translation>Jeden Partner mit Artikelnummer und Titel und dem Kommentar ausgeben, den er bekäme, oder mit dem Hinweis, dass ein Lauf ihn überspringen würde, danach die Zusammenfassung, die der Lauf ausgäbe; nichts senden.</translation>
    </message>
    <message>
        <source>no keyring to read the saved password from (no session bus) and none saved in qlux.pwd for this user id; give the password with --password-stdin, or save it in the window&apos;s sign-in</source>
        <translation>kein Schlüsselbund, aus dem das gespeicherte Passwort gelesen werden kann (kein Sitzungsbus), und keines für diese Benutzer-ID in qlux.pwd gespeichert; geben Sie das Passwort mit --password-stdin an oder speichern Sie es bei der Anmeldung im Fenster</translation>
    </message>
    <message>
        <source>--random: the comment list %1 cannot be read: %2</source>
        <translation>--random: die Kommentarliste %1 ist nicht lesbar: %2</translation>
    </message>
    <message>
        <source>Adds a partner feedback is never left for (never.txt), removes one, or lists them.</source>
        <translation>Setzt einen Partner auf die Nie-bewerten-Liste (never.txt), nimmt einen herunter oder listet sie auf.</translation>
    </message>
    <message>
        <source>add, remove or list.</source>
        <translation>add (hinzufügen), remove (entfernen) oder list (auflisten).</translation>
    </message>
    <message>
        <source>The partner&apos;s user id (add, remove).</source>
        <translation>Die Nutzer-ID des Partners (add, remove).</translation>
    </message>
    <message>
        <source>give one of: never add PARTNER, never remove PARTNER, never list</source>
        <translation>eines davon angeben: never add PARTNER, never remove PARTNER, never list</translation>
    </message>
    <message>
        <source>%1 is on the never list now (%2)</source>
        <translation>%1 steht jetzt auf der Nie-bewerten-Liste (%2)</translation>
    </message>
    <message>
        <source>%1 was on the never list already (%2)</source>
        <translation>%1 stand schon auf der Nie-bewerten-Liste (%2)</translation>
    </message>
    <message>
        <source>%1 is off the never list now (%2)</source>
        <translation>%1 steht nicht mehr auf der Nie-bewerten-Liste (%2)</translation>
    </message>
    <message>
        <source>%1 was not on the never list (%2)</source>
        <translation>%1 stand nicht auf der Nie-bewerten-Liste (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot go on the never list: a user id holds no &quot;#&quot; and no line break</source>
        <translation>„%1“ kann nicht auf die Nie-bewerten-Liste: eine Nutzer-ID enthält kein „#“ und keinen Zeilenumbruch</translation>
    </message>
    <message>
        <source>the never list %1 cannot be changed: %2</source>
        <translation>die Nie-bewerten-Liste %1 lässt sich nicht ändern: %2</translation>
    </message>
    <message>
        <source>the never list %1 cannot be read: %2</source>
        <translation>die Nie-bewerten-Liste %1 ist nicht lesbar: %2</translation>
    </message>
    <message>
        <source>Post at most N feedbacks; rows skipped as left before or as on the never list do not count.</source>
        <translation>Höchstens N Bewertungen senden; als schon bewertet oder wegen der Nie-bewerten-Liste übersprungene Zeilen zählen nicht.</translation>
    </message>
    <message>
        <source>add|remove|list</source>
        <translation>add|remove|list</translation>
    </message>
    <message>
        <source>The one comment for every feedback; {partner}, {title} and {item} in it are filled in for each transaction, {{ and }} write a brace.</source>
        <translation>Der eine Kommentar für jede Bewertung; {partner}, {title} und {item} darin werden für jede Transaktion eingesetzt, {{ und }} schreiben eine Klammer.</translation>
    </message>
    <message>
        <source>Post the others when a comment is past the site&apos;s limit (site/commentLimit) for some transactions; otherwise nothing is posted.</source>
        <translation>Die übrigen senden, wenn ein Kommentar für einige Transaktionen über der Grenze der Seite liegt (site/commentLimit); sonst wird nichts gesendet.</translation>
    </message>
    <message>
        <source>--comment: %1</source>
        <translation>--comment: %1</translation>
    </message>
    <message>
        <source>--random: the comment list %1 holds &quot;%2&quot;: %3</source>
        <translation>--random: die Kommentarliste %1 enthält „%2“: %3</translation>
    </message>
    <message>
        <source>the comment is past the site&apos;s limit of %1 characters for: %2; nothing was posted (shorten it, or give --skip-too-long to post the others)</source>
        <translation>der Kommentar liegt über der Grenze der Seite von %1 Zeichen für: %2; nichts wurde gesendet (kürzen Sie ihn, oder geben Sie --skip-too-long an, um die übrigen zu senden)</translation>
    </message>
    <message>
        <source>%1 (item %2, %3 characters)</source>
        <translation>%1 (Artikel %2, %3 Zeichen)</translation>
    </message>
    <message>
        <source>PARTNER</source>
        <translation>PARTNER</translation>
    </message>
    <message>
        <source>%1 Nothing was done: mend the setting and run again.</source>
        <translation>%1 Es wurde nichts getan: Berichtigen Sie die Einstellung und starten Sie erneut.</translation>
    </message>
</context>
<context>
    <name>Comment</name>
    <message>
        <source>The comment holds %1, which is no placeholder. A comment may hold {partner}, {title} and {item}; {{ and }} write a brace.</source>
        <translation>Der Kommentar enthält %1, das ist kein Platzhalter. Ein Kommentar kann {partner}, {title} und {item} enthalten; {{ und }} schreiben eine Klammer.</translation>
    </message>
    <message>
        <source>The comment holds a &quot;{&quot; that opens no placeholder. Write {{ for a brace, or close the placeholder with &quot;}&quot;.</source>
        <translation>Der Kommentar enthält eine „{“, die keinen Platzhalter öffnet. Schreiben Sie {{ für eine Klammer, oder schließen Sie den Platzhalter mit „}“.</translation>
    </message>
    <message>
        <source>The comment holds a &quot;}&quot; that closes no placeholder. Write }} for a brace.</source>
        <translation>Der Kommentar enthält eine „}“, die keinen Platzhalter schließt. Schreiben Sie }} für eine Klammer.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>too long for this transaction: %1 of %2 characters</source>
        <translation>zu lang für diese Transaktion: %1 von %2 Zeichen</translation>
    </message>
    <message>
        <source>the comment is blank for this transaction</source>
        <translation>der Kommentar ist für diese Transaktion leer</translation>
    </message>
    <message>
        <source> could not be left (%1):</source>
        <translation> – Bewertung nicht möglich (%1):</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>%1 of the %2 characters the site takes, counted with the placeholders filled for the selected transaction, or for the one that makes the comment longest</source>
        <translation>%1 der %2 Zeichen, die die Seite annimmt, gezählt mit den Platzhaltern für die gewählte Transaktion eingesetzt, oder für die, mit der der Kommentar am längsten wird</translation>
    </message>
    <message>
        <source>These comments of the list %1 are never drawn, since their braces are wrong. Mend them with the ... button.

%2</source>
        <translation>Diese Kommentare der Liste %1 werden nie gezogen, da ihre Klammern falsch sind. Berichtigen Sie sie mit der Schaltfläche ....

%2</translation>
    </message>
</context>
<context>
    <name>DailyRun</name>
    <message>
        <source>Daily run...</source>
        <translation>Täglicher Lauf...</translation>
    </message>
    <message>
        <source>Daily Run</source>
        <translation>Täglicher Lauf</translation>
    </message>
    <message>
        <source>Leave feedback every day, without the window</source>
        <translation>Jeden Tag bewerten, ohne das Fenster</translation>
    </message>
    <message>
        <source>User id:</source>
        <translation>Nutzer-ID:</translation>
    </message>
    <message>
        <source>Time of day:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>For transactions ended more than:</source>
        <translation>Für Transaktionen, die endeten vor mehr als:</translation>
    </message>
    <message>
        <source> days ago</source>
        <translation> Tagen</translation>
    </message>
    <message>
        <source>A comment from the list, at random</source>
        <translation>Ein zufälliger Kommentar aus der Liste</translation>
    </message>
    <message>
        <source>This comment:</source>
        <translation>Dieser Kommentar:</translation>
    </message>
    <message>
        <source>Tell me how each run went (desktop notification)</source>
        <translation>Nach jedem Lauf benachrichtigen (Desktop-Benachrichtigung)</translation>
    </message>
    <message>
        <source>Next run: %1</source>
        <translation>Nächster Lauf: %1</translation>
    </message>
    <message>
        <source>Next run: none scheduled</source>
        <translation>Nächster Lauf: keiner geplant</translation>
    </message>
    <message>
        <source>Last run: %1, %2 left, %3 could not be left (exit code %4)</source>
        <translation>Letzter Lauf: %1, %2 bewertet, %3 nicht bewertet (Exit-Code %4)</translation>
    </message>
    <message>
        <source>Last run: none yet</source>
        <translation>Letzter Lauf: noch keiner</translation>
    </message>
    <message>
        <source>The run signs in with the password saved for %1.</source>
        <translation>Der Lauf meldet sich mit dem für %1 gespeicherten Passwort an.</translation>
    </message>
    <message>
        <source>No password is saved for this user id: sign in once with &quot;%1&quot; ticked. Where no keyring answers when nobody is there, set security/passwordStore=file in tolvam.ini first.</source>
        <translation>Für diese Nutzer-ID ist kein Passwort gespeichert: einmal mit angekreuztem „%1“ anmelden. Wo kein Schlüsselbund antwortet, wenn niemand da ist, zuerst security/passwordStore=file in tolvam.ini setzen.</translation>
    </message>
    <message>
        <source>The daily run needs a user id.</source>
        <translation>Der tägliche Lauf braucht eine Nutzer-ID.</translation>
    </message>
    <message>
        <source>The daily run needs a comment.</source>
        <translation>Der tägliche Lauf braucht einen Kommentar.</translation>
    </message>
    <message>
        <source>The daily run&apos;s units could not be written or removed: %1</source>
        <translation>Die Units des täglichen Laufs konnten nicht geschrieben oder entfernt werden: %1</translation>
    </message>
    <message>
        <source>No user systemd answered (%1). The units are in %2; where a user systemd runs, give these two commands:</source>
        <translation>Kein systemd des Nutzers hat geantwortet (%1). Die Units liegen in %2; wo ein systemd des Nutzers läuft, diese zwei Befehle geben:</translation>
    </message>
    <message>
        <source>No user systemd answered (%1). The units are removed from %2; where a user systemd runs, give these two commands:</source>
        <translation>Kein systemd des Nutzers hat geantwortet (%1). Die Units sind aus %2 entfernt; wo ein systemd des Nutzers läuft, diese zwei Befehle geben:</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>This error has been pasted to your clipboard.  Please email it to </source>
        <translation>Dieser Fehler wurde in die Zwischenablage kopiert.  Bitte senden Sie ihn per E-Mail an </translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Programmfehler</translation>
    </message>
    <message>
        <source>Attempt to resume?</source>
        <translation>Fortsetzen versuchen?</translation>
    </message>
    <message>
        <source>Attempt to resume application</source>
        <translation>Programm fortsetzen</translation>
    </message>
    <message>
        <source>

The report has also been saved in %1</source>
        <translation>

Der Bericht wurde außerdem in %1 gespeichert</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Left on %1 with &quot;%2&quot;; the site still lists it.</source>
        <translation>Am %1 bewertet mit „%2“; die Seite führt die Transaktion noch auf.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Nutzer-ID</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Item#</source>
        <translation>Artikelnr.</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>TransactID</source>
        <translation>Transaktions-ID</translation>
    </message>
    <message>
        <source>%1 is on your never list (%2): Leave Feedback For All Listed skips it.</source>
        <translation>%1 steht auf Ihrer Nie-bewerten-Liste (%2): „Alle aufgelisteten bewerten“ überspringt die Zeile.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The feedback history %1 was not a database it could read. It was renamed to %2 and a new history was started.</source>
        <translation>Der Bewertungsverlauf %1 war keine lesbare Datenbank. Er wurde in %2 umbenannt, und ein neuer Verlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>The feedback history could not be written: %1.</source>
        <translation>Der Bewertungsverlauf konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Nutzer-ID</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Item#</source>
        <translation>Artikelnr.</translation>
    </message>
    <message>
        <source>TransactID</source>
        <translation>Transaktions-ID</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt (QSQLITE) is not installed</source>
        <translation>der SQLite-Treiber von Qt (QSQLITE) ist nicht installiert</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 is not a database and could not be renamed</source>
        <translation>%1 ist keine Datenbank und konnte nicht umbenannt werden</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program (schema %1, this one knows %2)</source>
        <translation>er wurde von einer neueren Version des Programms geschrieben (Schema %1, diese kennt %2)</translation>
    </message>
    <message>
        <source>its journal could not be switched to WAL (it is %1)</source>
        <translation>sein Journal konnte nicht auf WAL umgestellt werden (es ist %1)</translation>
    </message>
    <message>
        <source>it was not opened</source>
        <translation>er wurde nicht geöffnet</translation>
    </message>
    <message>
        <source> The row not written is listed in %1.</source>
        <translation> Die nicht geschriebene Zeile steht in %1.</translation>
    </message>
    <message>
        <source> The %1 rows not written are listed in %2.</source>
        <translation> Die %1 nicht geschriebenen Zeilen stehen in %2.</translation>
    </message>
    <message>
        <source>the file was not free in time</source>
        <translation>die Datei wurde nicht rechtzeitig frei</translation>
    </message>
    <message>
        <source> The row not written is kept in %1; the next run that finds the history free writes it in.</source>
        <translation> Die nicht geschriebene Zeile ist in %1 aufbewahrt; der nächste Lauf, der den Verlauf frei findet, schreibt sie hinein.</translation>
    </message>
    <message>
        <source> The %1 rows not written are kept in %2; the next run that finds the history free writes them in.</source>
        <translation> Die %1 nicht geschriebenen Zeilen sind in %2 aufbewahrt; der nächste Lauf, der den Verlauf frei findet, schreibt sie hinein.</translation>
    </message>
    <message>
        <source>A row kept aside by an earlier run is now in the feedback history.</source>
        <translation>Eine von einem früheren Lauf aufbewahrte Zeile steht jetzt im Bewertungsverlauf.</translation>
    </message>
    <message>
        <source>%1 rows kept aside by earlier runs are now in the feedback history.</source>
        <translation>%1 von früheren Läufen aufbewahrte Zeilen stehen jetzt im Bewertungsverlauf.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Feedback history...</source>
        <translation>Bewertungsverlauf...</translation>
    </message>
    <message>
        <source>Feedback History (1 row)</source>
        <translation>Bewertungsverlauf (1 Zeile)</translation>
    </message>
    <message>
        <source>Feedback History (%1 rows)</source>
        <translation>Bewertungsverlauf (%1 Zeilen)</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>partner, item, title or comment</source>
        <translation>Partner, Artikel, Titel oder Kommentar</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Als CSV exportieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The history could not be saved in %1: %2</source>
        <translation>Der Verlauf konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The feedback history cannot be shown: %1</source>
        <translation>Der Bewertungsverlauf kann nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>Exported 1 row to %1.</source>
        <translation>1 Zeile nach %1 exportiert.</translation>
    </message>
    <message>
        <source>Exported %1 rows to %2.</source>
        <translation>%1 Zeilen nach %2 exportiert.</translation>
    </message>
</context>
<context>
    <name>Net</name>
    <message>
        <source>Login appears to have failed. Check userid or password.</source>
        <translation>Die Anmeldung ist anscheinend fehlgeschlagen. Bitte Nutzer-ID und Passwort prüfen.</translation>
    </message>
    <message>
        <source>Login Failed</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>Anmeldung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Retrieving </source>
        <translation>Empfange </translation>
    </message>
    <message>
        <source> byte.</source>
        <translation> Byte.</translation>
    </message>
    <message>
        <source>Retrieval complete.</source>
        <translation>Empfang abgeschlossen.</translation>
    </message>
    <message>
        <source>Still executing last request.</source>
        <translation>Die letzte Anfrage läuft noch.</translation>
    </message>
    <message>
        <source>The address is not a valid web address: %1</source>
        <translation>Die Adresse ist keine gültige Webadresse: %1</translation>
    </message>
    <message>
        <source>The request timed out after %1 seconds.</source>
        <translation>Die Anfrage wurde nach %1 Sekunden abgebrochen.</translation>
    </message>
    <message>
        <source>The response is larger than 32 MiB.</source>
        <translation>Die Antwort ist größer als 32 MiB.</translation>
    </message>
    <message>
        <source>The site answered with HTTP status %1.</source>
        <translation>Die Seite antwortete mit HTTP-Status %1.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>Die Anfrage wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The site redirected to another address: %1</source>
        <translation>Die Seite leitete an eine andere Adresse weiter: %1</translation>
    </message>
    <message>
        <source>The site redirected more than %1 times.</source>
        <translation>Die Seite leitete mehr als %1-mal weiter.</translation>
    </message>
    <message>
        <source>The site&apos;s answer is not valid HTTP.</source>
        <translation>Die Antwort der Seite ist kein gültiges HTTP.</translation>
    </message>
    <message>
        <source>The site closed the connection before its answer was complete.</source>
        <translation>Die Seite schloss die Verbindung, bevor ihre Antwort vollständig war.</translation>
    </message>
    <message>
        <source>The connection closed as the post went out; it was not sent a second time.</source>
        <translation>Die Verbindung wurde geschlossen, als die Sendung hinausging; sie wurde kein zweites Mal gesendet.</translation>
    </message>
    <message>
        <source>%1 (proxy %2).</source>
        <translation>%1 (Proxy %2).</translation>
    </message>
    <message>
        <source>The file of trusted certificate authorities holds no certificate: %1</source>
        <translation>Die Datei der vertrauenswürdigen Zertifizierungsstellen enthält kein Zertifikat: %1</translation>
    </message>
    <message>
        <source>No post was sent, so no answer came.</source>
        <translation>Es wurde nichts gesendet, daher kam keine Antwort.</translation>
    </message>
    <message>
        <source>The site&apos;s certificate was refused (%1). An authority to trust besides the system&apos;s is named by the setting security/caCertificates in tolvam.ini.</source>
        <translation>Das Zertifikat der Website wurde abgelehnt (%1). Eine Zertifizierungsstelle, der außer denen des Systems vertraut wird, nennt die Einstellung security/caCertificates in tolvam.ini.</translation>
    </message>
    <message>
        <source>The site redirected the post to an address it had already gone to; it was not sent there again: %1</source>
        <translation>Die Seite leitete die Sendung an eine Adresse weiter, an die sie schon gegangen war; sie wurde nicht noch einmal dorthin gesendet: %1</translation>
    </message>
</context>
<context>
    <name>Notify</name>
    <message>
        <source>When the run ends, tell how it went in a desktop notification.</source>
        <translation>Am Ende des Laufs in einer Desktop-Benachrichtigung sagen, wie er ausging.</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 bewertet</translation>
    </message>
    <message>
        <source>%1 left, %2 could not be left</source>
        <translation>%1 bewertet, %2 nicht bewertet</translation>
    </message>
    <message>
        <source>%1 transactions await feedback</source>
        <translation>%1 Transaktionen warten auf Bewertung</translation>
    </message>
    <message>
        <source>the run failed (exit code %1)</source>
        <translation>der Lauf ist fehlgeschlagen (Exit-Code %1)</translation>
    </message>
    <message>
        <source>the run was stopped (exit code %1)</source>
        <translation>der Lauf wurde angehalten (Exit-Code %1)</translation>
    </message>
    <message>
        <source>Could not be left for: %1.</source>
        <translation>Nicht bewertet für: %1.</translation>
    </message>
    <message>
        <source>The report: %1</source>
        <translation>Der Bericht: %1</translation>
    </message>
    <message>
        <source>What went wrong is on the run&apos;s standard error (for a daily run: journalctl --user).</source>
        <translation>Was schiefging, steht in der Standardfehlerausgabe des Laufs (beim täglichen Lauf: journalctl --user).</translation>
    </message>
    <message>
        <source>The window&apos;s feedback history (Ctrl+H) lists every post.</source>
        <translation>Der Bewertungsverlauf des Fensters (Strg+H) führt jede Sendung auf.</translation>
    </message>
    <message>
        <source>no desktop notification sent: %1</source>
        <translation>keine Desktop-Benachrichtigung gesendet: %1</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>kein Sitzungsbus</translation>
    </message>
    <message>
        <source>no notification service answered on the session bus (%1)</source>
        <translation>kein Benachrichtigungsdienst hat auf dem Sitzungsbus geantwortet (%1)</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>left</source>
        <translation>abgegeben</translation>
    </message>
    <message>
        <source>could not be left</source>
        <translation>nicht möglich</translation>
    </message>
    <message>
        <source>refused by the site</source>
        <translation>von der Seite abgelehnt</translation>
    </message>
    <message>
        <source>already left; the site refused it again</source>
        <translation>schon abgegeben; die Seite hat sie erneut abgelehnt</translation>
    </message>
    <message>
        <source>skipped as left before</source>
        <translation>übersprungen, schon früher abgegeben</translation>
    </message>
    <message>
        <source>dry run</source>
        <translation>Probelauf</translation>
    </message>
    <message>
        <source>skipped: never list</source>
        <translation>übersprungen: Nie-bewerten-Liste</translation>
    </message>
</context>
<context>
    <name>Retrieval</name>
    <message>
        <source>60 Days</source>
        <translation>60 Tage</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>15 Days</source>
        <translation>15 Tage</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>-- Feedbacks Retrieved</source>
        <translation>-- Transaktionen abgerufen</translation>
    </message>
    <message>
        <source> Feedbacks Retrieved.</source>
        <translation> Transaktionen abgerufen.</translation>
    </message>
    <message>
        <source> -- COMPLETE.</source>
        <translation> -- VOLLSTÄNDIG.</translation>
    </message>
    <message>
        <source> -- STOPPED.</source>
        <translation> -- ANGEHALTEN.</translation>
    </message>
    <message>
        <source>Opening feedback page </source>
        <translation>Öffne Bewertungsseite </translation>
    </message>
    <message>
        <source>Feedback page retrieved.</source>
        <translation>Bewertungsseite abgerufen.</translation>
    </message>
    <message>
        <source>Parsing stage 1...</source>
        <translation>Lesen, Stufe 1...</translation>
    </message>
    <message>
        <source>Parsing stage 1 complete.</source>
        <translation>Lesen, Stufe 1 abgeschlossen.</translation>
    </message>
    <message>
        <source>Need to login...</source>
        <translation>Anmeldung nötig...</translation>
    </message>
    <message>
        <source>Completed Retrieval of Feedback # </source>
        <translation>Transaktion abgerufen: Nr. </translation>
    </message>
    <message>
        <source>Date threshold reached.</source>
        <translation>Datumsgrenze erreicht.</translation>
    </message>
    <message>
        <source>Feedback retrieval complete.</source>
        <translation>Abruf abgeschlossen.</translation>
    </message>
    <message>
        <source>You must login first.</source>
        <translation>Sie müssen sich zuerst anmelden.</translation>
    </message>
    <message>
        <source>Stopped: the site repeated page %1.</source>
        <translation>Angehalten: die Seite wiederholte Seite %1.</translation>
    </message>
    <message>
        <source>Stopped: the site still listed transactions after page %1.</source>
        <translation>Angehalten: die Seite listete nach Seite %1 noch Transaktionen auf.</translation>
    </message>
    <message>
        <source>Retrieval stopped.</source>
        <translation>Abruf angehalten.</translation>
    </message>
    <message>
        <source>a search cannot start at position %1</source>
        <translation>eine Suche kann nicht an Position %1 beginnen</translation>
    </message>
    <message>
        <source>a backward search cannot start at position %1</source>
        <translation>eine Rückwärtssuche kann nicht an Position %1 beginnen</translation>
    </message>
    <message>
        <source>a cut cannot start at position %1</source>
        <translation>ein Ausschnitt kann nicht an Position %1 beginnen</translation>
    </message>
    <message>
        <source>a cut cannot be %1 characters long</source>
        <translation>ein Ausschnitt kann nicht %1 Zeichen lang sein</translation>
    </message>
    <message>
        <source>The page has no pass field (name=&quot;pass): it is not a page of transactions.</source>
        <translation>Die Seite hat kein Pass-Feld (name=&quot;pass): sie ist keine Transaktionsseite.</translation>
    </message>
    <message>
        <source>The pass field has no closing double quote after its &quot;.&quot;.</source>
        <translation>Das Pass-Feld hat nach seinem „.“ kein schließendes doppeltes Anführungszeichen.</translation>
    </message>
    <message>
        <source>No &apos;&gt;&apos; before the record at position %1.</source>
        <translation>Kein &apos;&gt;&apos; vor dem Eintrag an Position %1.</translation>
    </message>
    <message>
        <source>The type of the record at position %1 has no end: a &apos;&lt;&apos; follows its &apos;&gt;&apos; too closely.</source>
        <translation>Die Art des Eintrags an Position %1 hat kein Ende: ein &apos;&lt;&apos; folgt zu dicht auf sein &apos;&gt;&apos;.</translation>
    </message>
    <message>
        <source>No link end after the type of the record at position %1.</source>
        <translation>Kein Linkende nach der Art des Eintrags an Position %1.</translation>
    </message>
    <message>
        <source>The user id of the record at position %1 has no end.</source>
        <translation>Die Nutzer-ID des Eintrags an Position %1 hat kein Ende.</translation>
    </message>
    <message>
        <source>No link end after &quot;Item Title:&quot; of the record at position %1.</source>
        <translation>Kein Linkende nach „Item Title:“ des Eintrags an Position %1.</translation>
    </message>
    <message>
        <source>The title of the record at position %1 has no &apos;&gt;&apos; before it but the page&apos;s first.</source>
        <translation>Vor dem Titel des Eintrags an Position %1 steht kein &apos;&gt;&apos; außer dem ersten der Seite.</translation>
    </message>
    <message>
        <source>The title of the record at position %1 has no end.</source>
        <translation>Der Titel des Eintrags an Position %1 hat kein Ende.</translation>
    </message>
    <message>
        <source>The item number of the record at position %1 has no end: no double quote after its &quot;item=&quot;.</source>
        <translation>Die Artikelnummer des Eintrags an Position %1 hat kein Ende: kein doppeltes Anführungszeichen nach „item=“.</translation>
    </message>
    <message>
        <source>No second &quot;&lt;/FONT&gt;&quot; after &quot;Time:&quot; of the record at position %1.</source>
        <translation>Kein zweites „&lt;/FONT&gt;“ nach „Time:“ des Eintrags an Position %1.</translation>
    </message>
    <message>
        <source>The end time of the record at position %1 has no end.</source>
        <translation>Das Ende des Eintrags an Position %1 hat kein Ende.</translation>
    </message>
    <message>
        <source>The end time &quot;%2&quot; of the record at position %1 is not a date.</source>
        <translation>Das Ende „%2“ des Eintrags an Position %1 ist kein Datum.</translation>
    </message>
    <message>
        <source>The date box holds &quot;%1&quot;, which is not a date; write it as month/day/year, e.g. 4/20/2003.</source>
        <translation>Im Datumsfeld steht „%1“, das ist kein Datum; als Monat/Tag/Jahr schreiben, z. B. 4/20/2003.</translation>
    </message>
    <message>
        <source>The transaction id of the record at position %1 has no end: no value in double quotes after &quot;TransactID&quot;.</source>
        <translation>Die Transaktions-ID des Eintrags an Position %1 hat kein Ende: kein Wert in doppelten Anführungszeichen nach „TransactID“.</translation>
    </message>
    <message>
        <source>The date %1 cannot be read. Write it as month/day/year (4/20/2003), as year-month-day (2003-04-20) or with the month&apos;s name (Apr 20, 2003), or choose All.</source>
        <translation>Das Datum %1 ist nicht lesbar. Schreiben Sie es als Monat/Tag/Jahr (4/20/2003), als Jahr-Monat-Tag (2003-04-20) oder mit dem englischen Monatsnamen (Apr 20, 2003), oder wählen Sie Alle.</translation>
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
        <translation>Die Einstellung passwordFileKey in %1 ist leer. Ein leerer Schlüssel würde das gespeicherte Passwort nicht schützen, daher wird der Standardschlüssel verwendet.</translation>
    </message>
    <message>
        <source>The setting proxy in %1 is neither &quot;system&quot;, &quot;none&quot; nor a proxy&apos;s address such as http://proxy.example:3128, so the system&apos;s proxy settings are used.</source>
        <translation>Die Einstellung proxy in %1 ist weder „system“ noch „none“ noch die Adresse eines Proxys wie http://proxy.example:3128, daher werden die Proxy-Einstellungen des Systems verwendet.</translation>
    </message>
    <message>
        <source>The setting charset in %1 names no character set this system knows (&quot;%2&quot;), so Windows-1252 is used.</source>
        <translation>Die Einstellung charset in %1 nennt keinen Zeichensatz, den dieses System kennt („%2“), daher wird Windows-1252 verwendet.</translation>
    </message>
    <message>
        <source>The setting caCertificates in %1 names a file that cannot be read (%2): no further certificate authority is trusted.</source>
        <translation>Die Einstellung caCertificates in %1 nennt eine Datei, die nicht lesbar ist (%2): keiner weiteren Zertifizierungsstelle wird vertraut.</translation>
    </message>
    <message>
        <source>The setting passwordStore in %1 is &quot;%2&quot;; it can be keyring or file, so the keyring is used.</source>
        <translation>Die Einstellung passwordStore in %1 ist „%2“; möglich sind keyring oder file, daher wird der Schlüsselbund verwendet.</translation>
    </message>
    <message>
        <source>The setting passwordFileKey in %1 is empty. An empty key would not protect the saved password.</source>
        <translation>Die Einstellung passwordFileKey in %1 ist leer. Ein leerer Schlüssel würde das gespeicherte Passwort nicht schützen.</translation>
    </message>
    <message>
        <source>The setting proxy in %1 is neither &quot;system&quot;, &quot;none&quot; nor a proxy&apos;s address such as http://proxy.example:3128.</source>
        <translation>Die Einstellung proxy in %1 ist weder „system“ noch „none“ noch die Adresse eines Proxys wie http://proxy.example:3128.</translation>
    </message>
    <message>
        <source>The setting charset in %1 names no character set this system knows (&quot;%2&quot;).</source>
        <translation>Die Einstellung charset in %1 nennt keinen Zeichensatz, den dieses System kennt („%2“).</translation>
    </message>
    <message>
        <source>The setting caCertificates in %1 names a file that cannot be read (%2).</source>
        <translation>Die Einstellung caCertificates in %1 nennt eine Datei, die nicht lesbar ist (%2).</translation>
    </message>
    <message>
        <source>The setting passwordStore in %1 is &quot;%2&quot;; it can be keyring or file.</source>
        <translation>Die Einstellung passwordStore in %1 ist „%2“; möglich sind keyring oder file.</translation>
    </message>
    <message>
        <source>The setting commentLimit in %1 is &quot;%2&quot;; it can be a whole number of characters from 1 to %3, or 0 for no limit, so %4 is used.</source>
        <translation>Die Einstellung commentLimit in %1 ist „%2“; möglich ist eine ganze Zahl von Zeichen von 1 bis %3, oder 0 für keine Grenze, daher wird %4 verwendet.</translation>
    </message>
    <message>
        <source>The setting commentLimit in %1 is &quot;%2&quot;; it can be a whole number of characters from 1 to %3, or 0 for no limit.</source>
        <translation>Die Einstellung commentLimit in %1 ist „%2“; möglich ist eine ganze Zahl von Zeichen von 1 bis %3, oder 0 für keine Grenze.</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Tolvamere - by Quiverly Software</source>
        <translation>Tolvamere - von Quiverly Software</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Get Feedback</source>
        <translation>Liste abrufen</translation>
    </message>
    <message>
        <source>older than</source>
        <translation>älter als</translation>
    </message>
    <message>
        <source>Random (from list)</source>
        <translation>Zufällig (aus Liste)</translation>
    </message>
    <message>
        <source>Leave Feedback For All Listed</source>
        <translation>Alle aufgelisteten bewerten</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>Leave Feedback For Selected</source>
        <translation>Ausgewählte bewerten</translation>
    </message>
    <message>
        <source>-- Feedbacks Retrieved</source>
        <translation>-- Transaktionen abgerufen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Comment for this transaction...</source>
        <translation>Kommentar für diese Transaktion...</translation>
    </message>
    <message>
        <source>Clear comment</source>
        <translation>Kommentar entfernen</translation>
    </message>
    <message>
        <source>Leave feedback for the rows not yet left</source>
        <translation>Noch nicht bewertete Zeilen bewerten</translation>
    </message>
    <message>
        <source>Comment for this transaction</source>
        <translation>Kommentar für diese Transaktion</translation>
    </message>
    <message>
        <source>Comment for %1, posted instead of the chosen one:</source>
        <translation>Kommentar für %1, der statt des gewählten gesendet wird:</translation>
    </message>
    <message>
        <source>The item page could not be opened: no web browser is set up.</source>
        <translation>Die Artikelseite konnte nicht geöffnet werden: kein Webbrowser eingerichtet.</translation>
    </message>
    <message>
        <source>Step 1 - Login - Provide your ebay user id and password.</source>
        <translation>Schritt 1 - Anmelden - eBay-Nutzer-ID und Passwort eingeben.</translation>
    </message>
    <message>
        <source>You can optionally save your password by checking &apos;Save Password For Future Use&apos;</source>
        <translation>Wahlweise können Sie Ihr Passwort mit &apos;Passwort merken&apos; speichern.</translation>
    </message>
    <message>
        <source>Step 2 -Get Feedback -Click the &apos;Get Feedback&apos; button and the grid will fill with outstanding feedback.  By filling out the date field, you can limit the feedback returned to just transactions before that date.</source>
        <translation>Schritt 2 - Liste abrufen - Klicken Sie auf &apos;Liste abrufen&apos;, und die Tabelle füllt sich mit den offenen Bewertungen. Mit dem Datumsfeld beschränken Sie die Liste auf Transaktionen vor diesem Datum.</translation>
    </message>
    <message>
        <source>Step 3 -Select Feedback - Select the random feedback option to leave feedback from a list of various feedback choices.  (You can manage the provided list by clicking the     button.)  Or, you may fill out the feedback field to leave just that specified feedback for each person in that list.</source>
        <translation>Schritt 3 - Bewertung wählen - Wählen Sie &apos;Zufällig&apos;, um Bewertungen aus einer Liste verschiedener Texte abzugeben. (Die Liste bearbeiten Sie mit der Schaltfläche       .) Oder füllen Sie das Bewertungsfeld aus, um jeder Person der Liste genau diese Bewertung zu geben.</translation>
    </message>
    <message>
        <source>Step 4 -Leave Feedback - The program will leave the feedbacks and offer a report of its results.</source>
        <translation>Schritt 4 - Bewerten - Das Programm gibt die Bewertungen ab und zeigt einen Bericht über das Ergebnis.</translation>
    </message>
    <message>
        <source>TIP: Double click on any line of the grid to pop open a browser window that directs you straight to that auction.</source>
        <translation>TIPP: Ein Doppelklick auf eine Zeile der Tabelle öffnet ein Browserfenster direkt mit dieser Auktion.</translation>
    </message>
    <message>
        <source>For additional help/comments, feel free to e-mail:</source>
        <translation>Hilfe oder Anregungen? Schreiben Sie an:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The control library %1 could not be loaded.</source>
        <translation>Die Steuerelement-Bibliothek %1 konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>%1: no class factory for %2</source>
        <translation>%1: keine Klassenfabrik für %2</translation>
    </message>
    <message>
        <source>Keys: Alt+L Login, Alt+G Get Feedback, Alt+E the comment list, Alt+A For All Listed, Alt+S For Selected, Alt+H Help, Alt+X Exit. F2 gives the selected row a comment of its own, Ctrl+H shows the feedback history, and Esc stops a run.</source>
        <translation>Tasten: Alt+L Anmelden, Alt+G Liste abrufen, Alt+E Kommentarliste, Alt+A alle bewerten, Alt+S Auswahl bewerten, Alt+H Hilfe, Alt+X Beenden. F2: eigener Kommentar für die Zeile, Strg+H: Bewertungsverlauf, Esc: Lauf anhalten.</translation>
    </message>
    <message>
        <source>Usage: tolvam [OPTIONS]
Opens the %1 window: sign in to the auction site, get the transactions awaiting feedback, leave it.
The command line without a window is tolvam-cli.

Options:
  -h, --help, --help-all  Print this help and end.
  --version               Print the version and end.
</source>
        <translation>Aufruf: tolvam [OPTIONEN]
Öffnet das Fenster von %1: beim Auktionshaus anmelden, die Transaktionen holen, die auf eine Bewertung warten, und sie bewerten.
Die Befehlszeile ohne Fenster ist tolvam-cli.

Optionen:
  -h, --help, --help-all  Diese Hilfe ausgeben und enden.
  --version               Die Version ausgeben und enden.
</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY: %1); tolvam-cli works without one</source>
        <translation>keine Anzeige, auf der das Fenster öffnen könnte (DISPLAY: %1); tolvam-cli arbeitet ohne eine</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>Never leave feedback for %1</source>
        <translation>%1 nie bewerten</translation>
    </message>
    <message>
        <source>Leave feedback for %1 again</source>
        <translation>%1 wieder bewerten</translation>
    </message>
    <message>
        <source>The never list %1 could not be changed: %2</source>
        <translation>Die Nie-bewerten-Liste %1 konnte nicht geändert werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot go on the never list: its user id holds a &quot;#&quot;.</source>
        <translation>„%1“ kann nicht auf die Nie-bewerten-Liste: die Nutzer-ID enthält ein „#“.</translation>
    </message>
</context>
<context>
    <name>SignIn</name>
    <message>
        <source>Logging in to auction site...</source>
        <translation>Anmeldung bei der Auktionsseite...</translation>
    </message>
    <message>
        <source>Login complete.</source>
        <translation>Anmeldung abgeschlossen.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Nutzer-ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Save Password For Future Use</source>
        <translation>Passwort merken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>user ID</source>
        <translation>Nutzer-ID</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>The %1 contains the character &quot;%2&quot;, which the auction site cannot receive. Please type it without that character.</source>
        <translation>Feld %1 enthält das Zeichen „%2“, das die Auktionsseite nicht empfangen kann. Bitte ohne dieses Zeichen eingeben.</translation>
    </message>
    <message>
        <source>The password could not be saved in %1: %2</source>
        <translation>Das Passwort konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The saved password could not be deleted from %1: %2</source>
        <translation>Das gespeicherte Passwort konnte nicht aus %1 gelöscht werden: %2</translation>
    </message>
    <message>
        <source>the keyring</source>
        <translation>dem Schlüsselbund</translation>
    </message>
    <message>
        <source>Password saved in a file, since no keyring answered.</source>
        <translation>Passwort in einer Datei gespeichert, da kein Schlüsselbund antwortete.</translation>
    </message>
    <message>
        <source>The keyring did not answer within 5 seconds.</source>
        <translation>Der Schlüsselbund hat nicht innerhalb von 5 Sekunden geantwortet.</translation>
    </message>
</context>
<context>
    <name>Submission</name>
    <message>
        <source>The comment list could not be read from %1: %2

The file was left as it is; it is replaced only if you change the list here.</source>
        <translation>Die Kommentarliste konnte nicht aus %1 gelesen werden: %2

Die Datei bleibt unverändert; sie wird nur ersetzt, wenn Sie die Liste hier ändern.</translation>
    </message>
    <message>
        <source>The comment list could not be saved in %1: %2</source>
        <translation>Die Kommentarliste konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Feedbacks</source>
        <translation>Bewertungen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add feedback:</source>
        <translation>Neue Bewertung:</translation>
    </message>
    <message>
        <source>Add Feedback</source>
        <translation>Bewertung hinzufügen</translation>
    </message>
    <message>
        <source>Edit feedback:</source>
        <translation>Bewertung ändern:</translation>
    </message>
    <message>
        <source>Edit Feedback</source>
        <translation>Bewertung ändern</translation>
    </message>
    <message>
        <source>The comment holds &quot;%1&quot;, which the comment list cannot store. Nothing was changed.</source>
        <translation>Der Kommentar enthält „%1“, das die Kommentarliste nicht speichern kann. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>You need to get some feedback first.</source>
        <translation>Rufen Sie zuerst die Liste ab.</translation>
    </message>
    <message>
        <source>Leave Feedback Error</source>
        <translation>Fehler beim Bewerten</translation>
    </message>
    <message>
        <source>You must select a transaction first.</source>
        <translation>Wählen Sie zuerst eine Transaktion aus.</translation>
    </message>
    <message>
        <source>Leave Feedback</source>
        <translation>Bewerten</translation>
    </message>
    <message>
        <source>You tried to specify blank feedback!</source>
        <translation>Sie haben eine leere Bewertung angegeben!</translation>
    </message>
    <message>
        <source>Blank Feedback</source>
        <translation>Leere Bewertung</translation>
    </message>
    <message>
        <source>Your comment list is empty. Add comments with the ... button, or type a comment.</source>
        <translation>Ihre Kommentarliste ist leer. Fügen Sie mit der Schaltfläche ... Kommentare hinzu oder tippen Sie einen Kommentar ein.</translation>
    </message>
    <message>
        <source>Leaving feed feedback for </source>
        <translation>Bewerte </translation>
    </message>
    <message>
        <source>Left feed feedback for </source>
        <translation>Bewertet: </translation>
    </message>
    <message>
        <source>Could not leave feedback for </source>
        <translation>Bewertung nicht möglich für </translation>
    </message>
    <message>
        <source>The comment or user id holds &quot;%1&quot;, which the site&apos;s code page cannot carry.</source>
        <translation>Der Kommentar oder die Nutzer-ID enthält „%1“, das die Codepage der Seite nicht übertragen kann.</translation>
    </message>
    <message>
        <source>Feedback operation complete.</source>
        <translation>Bewerten abgeschlossen.</translation>
    </message>
    <message>
        <source>%v of %m</source>
        <translation>%v von %m</translation>
    </message>
    <message>
        <source> has been left:</source>
        <translation> – Bewertung abgegeben:</translation>
    </message>
    <message>
        <source> could not be left:</source>
        <translation> – Bewertung nicht möglich:</translation>
    </message>
    <message>
        <source> skipped, left before on %1:</source>
        <translation> – übersprungen, schon am %1 bewertet:</translation>
    </message>
    <message>
        <source>Stopping after this feedback...</source>
        <translation>Halte nach dieser Bewertung an...</translation>
    </message>
    <message>
        <source>The site refused the feedback for %1. Sign in again, then leave feedback for the rows not yet left.</source>
        <translation>Die Seite hat die Bewertung für %1 abgelehnt. Melden Sie sich erneut an und bewerten Sie dann die noch nicht bewerteten Zeilen.</translation>
    </message>
    <message>
        <source>%1 of these transactions were left before. Leave feedback for them again?</source>
        <translation>%1 dieser Transaktionen wurden schon bewertet. Erneut bewerten?</translation>
    </message>
    <message>
        <source>the site answered that the session is not valid</source>
        <translation>die Seite antwortete, dass die Sitzung nicht gültig ist</translation>
    </message>
    <message>
        <source>the site&apos;s answer did not arrive in full</source>
        <translation>die Antwort der Seite kam nicht vollständig an</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2; %3 not attempted.</source>
        <translation>Angehalten nach %1 von %2; %3 nicht versucht.</translation>
    </message>
    <message>
        <source>Feedback Results</source>
        <translation>Ergebnis der Bewertungen</translation>
    </message>
    <message>
        <source> already left; the site refused it again:</source>
        <translation> – schon abgegeben; die Seite hat die Wiederholung abgelehnt:</translation>
    </message>
    <message>
        <source>Feedback for %1 was left already.</source>
        <translation>Die Bewertung für %1 war schon abgegeben.</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 abgegeben</translation>
    </message>
    <message>
        <source>%1 could not be left</source>
        <translation>%1 nicht möglich</translation>
    </message>
    <message>
        <source>%1 refused as already left</source>
        <translation>%1 als schon abgegeben abgelehnt</translation>
    </message>
    <message>
        <source>%1 skipped as left before</source>
        <translation>%1 übersprungen, da schon abgegeben</translation>
    </message>
    <message>
        <source>%1 not attempted</source>
        <translation>%1 nicht versucht</translation>
    </message>
    <message>
        <source>The comment list %1 could not be read: %2

Add comments with the ... button, or type a comment.</source>
        <translation>Die Kommentarliste %1 konnte nicht gelesen werden: %2

Fügen Sie mit der Schaltfläche ... Kommentare hinzu oder tippen Sie einen Kommentar ein.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 not attempted (limit)</source>
        <translation>%1 nicht versucht (Grenze)</translation>
    </message>
    <message>
        <source> skipped: on your never list</source>
        <translation> – übersprungen: steht auf Ihrer Nie-bewerten-Liste</translation>
    </message>
    <message>
        <source>The never list %1 could not be read: %2

No feedback was left, so that none goes to a partner on it.</source>
        <translation>Die Nie-bewerten-Liste %1 konnte nicht gelesen werden: %2

Es wurde nichts bewertet, damit kein Partner auf der Liste eine Bewertung bekommt.</translation>
    </message>
    <message>
        <source>%1 is on your never list (%2). Leave feedback for this transaction anyway?</source>
        <translation>%1 steht auf Ihrer Nie-bewerten-Liste (%2). Diese Transaktion trotzdem bewerten?</translation>
    </message>
    <message>
        <source>%1 skipped (never list)</source>
        <translation>%1 übersprungen (Nie-bewerten-Liste)</translation>
    </message>
    <message>
        <source>These transactions were listed for %1. Click Get Feedback to list those of %2 before leaving feedback.</source>
        <translation>Diese Transaktionen wurden für %1 abgerufen. Klicken Sie auf „Liste abrufen“, um die von %2 aufzulisten, bevor Sie Bewertungen abgeben.</translation>
    </message>
</context>
</TS>
