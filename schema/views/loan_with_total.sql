-- Loans with what has been repaid, what is still open and whether the repayments have
-- reached the principal (then the last repayment's date is the completion time).
CREATE VIEW loan_with_total AS
SELECT
  l.id, l.created_at, l.user_id, l.wallet_id, l.title, l.counterparty_name, l.direction,
  l.principal_amount, l.start_date, l.due_date, l.currency_code, l.currency_symbol,
  t.total_repaid,
  COALESCE(l.principal_amount, 0) - t.total_repaid AS remaining_principal,
  CASE WHEN COALESCE(l.completed, 0) OR (COALESCE(l.principal_amount, 0) > 0 AND t.total_repaid >= l.principal_amount)
       THEN 1 ELSE 0 END AS completed,
  COALESCE(l.completed_at,
           CASE WHEN COALESCE(l.principal_amount, 0) > 0 AND t.total_repaid >= l.principal_amount
                THEN t.last_repaid_at END) AS completed_at,
  w.name AS wallet_name
FROM loan l
JOIN (SELECT x.id AS loan_id, COALESCE(sum(i.amount), 0) AS total_repaid, max(i.created_at) AS last_repaid_at
      FROM loan x LEFT JOIN input i ON i.loan_id = x.id GROUP BY x.id) t ON t.loan_id = l.id
LEFT JOIN wallet w ON w.id = l.wallet_id;
